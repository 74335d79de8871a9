/*
 * Builds the GLSL program that draws coloured, textured vertices and wraps it in an owning object.
 * Create compiles the vertex shader, then the fragment shader, then links them; a failure at any
 * stage logs the driver's message, frees what was made and returns null. Use must run before
 * drawing, since it selects the program and sets both uniforms.
 */
#include "engine/gl/GlProgram.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Window pixels (origin top left, y down) to clip space (origin in the middle, y up).
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 uv;
uniform vec2 toClip;
out vec4 vertexColour;
out vec2 texel;
void main() {
    vertexColour = colour;
    texel = uv;
    gl_Position = vec4(position.x * toClip.x - 1.0, 1.0 - position.y * toClip.y, 0.0, 1.0);
}
)";

// High precision: a texel of a large atlas page is narrower than medium precision can tell apart.
constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
in vec4 vertexColour;
in vec2 texel;
uniform sampler2D picture;
out vec4 colour;
void main() {
    colour = texture(picture, texel) * vertexColour;
}
)";

// Reads the driver's message for a shader or a program. The reported length counts the closing
// null, so 0 means no message, and the buffer still gets one byte.
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.c_str();
}

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("[Renderer] Cannot compile a shader: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Create() {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexSource);
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, FragmentSource) : 0;
    // A failed vertex shader leaves both names 0, so this one test covers both stages; GL ignores
    // deleting name 0.
    if (!fragment) {
        glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The program keeps what it needs; the shaders go when it does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("[Renderer] Cannot link the shader program: " + InfoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }
    return std::make_unique<GlProgram>(program);
}

GlProgram::GlProgram(GLuint program)
    : program(program),
      toClip(glGetUniformLocation(program, "toClip")),
      texture(glGetUniformLocation(program, "picture")) {}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

void GlProgram::Use(int width, int height) const {
    glUseProgram(program);
    // For 800 x 600 the factors are 2/800 and 2/600, so pixel (800, 600) lands on (1, -1), the
    // bottom right corner. A size of 0 counts as 1 to avoid dividing by it.
    glUniform2f(toClip, 2.0f / float(width > 0 ? width : 1), 2.0f / float(height > 0 ? height : 1));
    // The sampler reads texture unit 0, the one GlRenderer makes active before it binds textures.
    glUniform1i(texture, 0);
}

}  // namespace engine
