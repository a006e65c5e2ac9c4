// gl_calls_web.cpp -- the OpenGL calls the runtime makes that WebGL 1 lacks, in the browser, where
// emscripten emulates the fixed-function pipeline on WebGL: each takes the call and hands WebGL
// what it has (the emscripten_gl* entry points are the emulation's own).
//   - pictures in BGRA byte order (the runtime's pixels): WebGL takes RGBA only, so texels are
//     turned into RGBA on the way in and read pixels back into BGRA;
//   - the proxy texture that asks whether a size fits: answered from the largest texture size;
//   - 32-bit index lists: the emulation draws from 16-bit ones.
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" {
void emscripten_glTexImage2D(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                             const void*);
void emscripten_glTexSubImage2D(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum,
                                const void*);
void emscripten_glReadPixels(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
void emscripten_glGetIntegerv(GLenum, GLint*);
void emscripten_glDrawElements(GLenum, GLsizei, GLenum, const void*);
}

namespace {

GLsizei proxy_width, proxy_height;   // the size the last proxy texture asked for, where it fits
std::vector<std::uint8_t> texels;    // the last upload turned into RGBA
std::vector<GLushort> short_indices; // the last 32-bit index list as 16-bit indices

// Swaps the first and third byte of each 4-byte pixel (BGRA <-> RGBA).
void swap_red_blue(std::uint8_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) std::swap(pixels[4 * i], pixels[4 * i + 2]);
}

// `data` (width x height BGRA pixels) in RGBA; null stays null.
const void* in_rgba(GLsizei width, GLsizei height, const void* data) {
    if (!data) return nullptr;
    auto from = static_cast<const std::uint8_t*>(data);
    texels.assign(from, from + std::size_t(width) * std::size_t(height) * 4);
    swap_red_blue(texels.data(), std::size_t(width) * std::size_t(height));
    return texels.data();
}

} // namespace

extern "C" {

void glTexImage2D(GLenum target, GLint level, GLint internal_format, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const void* data) {
    if (target == GL_PROXY_TEXTURE_2D) {
        GLint largest = 0;
        emscripten_glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        bool fits = width <= largest && height <= largest;
        proxy_width = fits ? width : 0;
        proxy_height = fits ? height : 0;
        return;
    }
    if (format == GL_BGRA) {
        data = in_rgba(width, height, data);
        internal_format = format = GL_RGBA;
    }
    emscripten_glTexImage2D(target, level, internal_format, width, height, border, format, type,
                            data);
}

void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                     GLenum format, GLenum type, const void* data) {
    if (format == GL_BGRA) {
        data = in_rgba(width, height, data);
        format = GL_RGBA;
    }
    emscripten_glTexSubImage2D(target, level, x, y, width, height, format, type, data);
}

void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                  void* pixels) {
    bool bgra = format == GL_BGRA;
    emscripten_glReadPixels(x, y, width, height, bgra ? GL_RGBA : format, type, pixels);
    if (bgra) swap_red_blue(static_cast<std::uint8_t*>(pixels), std::size_t(width) * height);
}

void glGetTexLevelParameteriv(GLenum target, GLint, GLenum name, GLint* value) {
    bool proxy = target == GL_PROXY_TEXTURE_2D;
    *value = !proxy                      ? 0
             : name == GL_TEXTURE_WIDTH  ? proxy_width
             : name == GL_TEXTURE_HEIGHT ? proxy_height
                                         : 0;
}

// A list whose indices do not fit 16 bits cannot be drawn: said once, and not drawn.
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    if (type != GL_UNSIGNED_INT) {
        emscripten_glDrawElements(mode, count, type, indices);
        return;
    }
    auto from = static_cast<const GLuint*>(indices);
    if (count <= 0) return;
    if (*std::max_element(from, from + count) > 0xffff) {
        static bool said = false;
        if (!said) std::fprintf(stderr, "zedoria: a draw of more than 65536 corners is left out\n");
        said = true;
        return;
    }
    short_indices.assign(from, from + count);
    emscripten_glDrawElements(mode, count, GL_UNSIGNED_SHORT, short_indices.data());
}

} // extern "C"
