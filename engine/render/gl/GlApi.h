#pragma once
// Engine-internal: the GL entry points. On the desktop libepoxy loads them from the driver;
// in the browser Emscripten's OpenGL ES 3.0 headers map them onto WebGL 2.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
