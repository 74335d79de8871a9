#pragma once
// The PNG reader of Debian's stb package, for tests that read back what the game wrote as a separate
// program. Its code is compiled where STB_IMAGE_IMPLEMENTATION is defined before this header; as a system
// header it is held to its own warnings, not the project's.
#pragma GCC system_header

#define STBI_ONLY_PNG
#include <stb/stb_image.h>
