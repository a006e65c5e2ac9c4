// gl_calls_windows.cpp -- the OpenGL 3.0 calls the runtime makes (the framebuffer objects of
// upscale.cpp, texture_atlas.cpp and render_batch.cpp) on Windows, whose opengl32.dll exports
// only OpenGL 1.1: each forwards to the driver's entry point, asked of the current context once
// (again after the display has been opened anew). Where the driver has none, the call does
// nothing and reports no framebuffer: the runtime then works as without framebuffer objects.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>

namespace {

struct TFramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC gen_framebuffers;
    PFNGLBINDFRAMEBUFFERPROC bind_framebuffer;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebuffer_texture_2d;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC check_framebuffer_status;
    PFNGLDELETEFRAMEBUFFERSPROC delete_framebuffers;
};

template <typename TCall> void load(TCall& call, const char* name) {
    call = reinterpret_cast<TCall>(SDL_GL_GetProcAddress(name));
}

const TFramebufferCalls& calls() {
    static TFramebufferCalls table;
    static SDL_GLContext loaded_for = nullptr;
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    if (current != loaded_for) {
        load(table.gen_framebuffers, "glGenFramebuffers");
        load(table.bind_framebuffer, "glBindFramebuffer");
        load(table.framebuffer_texture_2d, "glFramebufferTexture2D");
        load(table.check_framebuffer_status, "glCheckFramebufferStatus");
        load(table.delete_framebuffers, "glDeleteFramebuffers");
        loaded_for = current;
    }
    return table;
}

} // namespace

void APIENTRY glGenFramebuffers(GLsizei count, GLuint* framebuffers) {
    if (calls().gen_framebuffers)
        calls().gen_framebuffers(count, framebuffers);
    else
        for (GLsizei i = 0; i < count; ++i) framebuffers[i] = 0;
}
void APIENTRY glBindFramebuffer(GLenum target, GLuint framebuffer) {
    if (calls().bind_framebuffer) calls().bind_framebuffer(target, framebuffer);
}
void APIENTRY glFramebufferTexture2D(GLenum target, GLenum attachment, GLenum texture_target,
                                     GLuint texture, GLint level) {
    if (calls().framebuffer_texture_2d)
        calls().framebuffer_texture_2d(target, attachment, texture_target, texture, level);
}
GLenum APIENTRY glCheckFramebufferStatus(GLenum target) {
    return calls().check_framebuffer_status ? calls().check_framebuffer_status(target) : 0;
}
void APIENTRY glDeleteFramebuffers(GLsizei count, const GLuint* framebuffers) {
    if (calls().delete_framebuffers) calls().delete_framebuffers(count, framebuffers);
}
