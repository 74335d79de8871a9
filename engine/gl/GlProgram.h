#pragma once

#include <GLES3/gl3.h>

#include <memory>

namespace engine {

// The one shader program every draw command uses: a vertex's colour times its texture's texel (a white
// texel for untextured commands), positions in window pixels mapped to the output by one uniform.
class GlProgram {
  public:
    // Null and a log line when the driver refuses to compile or link it. Needs a current GLES 3 / WebGL 2
    // context.
    static std::unique_ptr<GlProgram> Create();
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Makes it current for an output of `width` x `height` pixels.
    void Use(int width, int height) const;

    // Where the vertex arrays feed it.
    static constexpr GLuint PositionAttribute = 0;
    static constexpr GLuint ColourAttribute = 1;
    static constexpr GLuint UvAttribute = 2;

    explicit GlProgram(GLuint program);

  private:
    GLuint program;
    GLint toClip;
    GLint texture;
};

}  // namespace engine
