// render_batch.cpp -- image quads queued until the next flush, reduced, then sent to GL with one
// draw call per run of quads that share their state; the GL state it touches (binding, filter,
// blending, shader) is tracked, so that unchanged state costs nothing.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>

#include <malloc.h>

#include <unordered_map>

#include "runtime/draw_context.h"
#include "runtime/graphics.h"
#include "runtime/renderer.h"

static std::vector<TQueuedQuad> queued;    // image quads since the last flush
static std::vector<TBatchVertex> vertices; // one draw call's quads, four vertices each
static std::vector<GLuint> indices;        // two triangles a quad (plain drawing, turned quads)
static unsigned bound_texture;             // what GL_TEXTURE_2D is bound to now
static bool blending = false;              // GL_BLEND is enabled now
static std::unordered_map<unsigned, bool> linear_of; // each texture's magnification filter now
static bool plain_drawing = false;                   // set_plain_drawing: no reduction, no shader
static bool fixed_function_only = false;             // set_fixed_function_only: no shader
static bool framebuffer_objects = true;              // set_framebuffer_objects(false): none
static GLuint texel_program;  // the shader that only samples, once built in this context
static int texel_program_ok;  // 0 not built yet in this context, 1 built, -1 unavailable
static bool texel_program_on; // texel_program is the current program

void bind_texture(unsigned texture) {
    if (texture == bound_texture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    bound_texture = texture;
}

void note_texture_filter(unsigned texture, bool linear) {
    linear_of[texture] = linear;
}

void set_blending(bool on) {
    flush_drawing();
    if (on == blending) return;
    on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    blending = on;
}

void set_plain_drawing(bool on) {
    flush_drawing();
    plain_drawing = on;
}

void set_fixed_function_only(bool on) {
    flush_drawing();
    fixed_function_only = on;
}

void set_framebuffer_objects(bool on) {
    framebuffer_objects = on;
}

bool framebuffer_objects_work() {
    static unsigned asked_at; // the display generation at which it was asked; 0: never
    static bool work;         // the answer then
    if (asked_at != display_generation) {
        asked_at = display_generation;
        GLuint texture = create_texture(false, false), framebuffer;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        GLint drawn_into;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawn_into);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        work = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(drawn_into));
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
        bind_texture(0);
        glGetError(); // a renderer without framebuffer objects has said so
    }
    return work && framebuffer_objects;
}

// The texture's texels at the texture coordinates, unchanged: an assembly fragment program
// (ARB_fragment_program) after fixed-function vertex processing. Mesa builds it without its GLSL
// compiler, whose built-in functions alone hold megabytes for as long as the program runs. Without
// the extension the fixed-function path draws these too.
static bool build_texel_program() {
    static const char source[] = "!!ARBfp1.0\n"
                                 "TEX result.color, fragment.texcoord[0], texture[0], 2D;\n"
                                 "END\n";
    if (!SDL_GL_ExtensionSupported("GL_ARB_fragment_program")) return false;
    auto gen = reinterpret_cast<PFNGLGENPROGRAMSARBPROC>(SDL_GL_GetProcAddress("glGenProgramsARB"));
    auto bind =
        reinterpret_cast<PFNGLBINDPROGRAMARBPROC>(SDL_GL_GetProcAddress("glBindProgramARB"));
    auto load =
        reinterpret_cast<PFNGLPROGRAMSTRINGARBPROC>(SDL_GL_GetProcAddress("glProgramStringARB"));
    if (!gen || !bind || !load) return false;
    gen(1, &texel_program);
    bind(GL_FRAGMENT_PROGRAM_ARB, texel_program);
    load(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB, sizeof source - 1, source);
    GLint error_at = 0;
    glGetIntegerv(GL_PROGRAM_ERROR_POSITION_ARB, &error_at);
    return error_at == -1 && glGetError() == GL_NO_ERROR;
}

static void use_texel_program(bool on) {
    if (on && texel_program_ok == 0) texel_program_ok = build_texel_program() ? 1 : -1;
    on = on && texel_program_ok == 1;
    if (on == texel_program_on) return;
    on ? glEnable(GL_FRAGMENT_PROGRAM_ARB) : glDisable(GL_FRAGMENT_PROGRAM_ARB);
    texel_program_on = on;
}

static void apply_batch_state(const TBatchState& state) {
    bind_texture(state.texture);
    auto filter = linear_of.find(state.texture);
    if (filter != linear_of.end() && filter->second != state.linear) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                        state.linear ? GL_LINEAR : GL_NEAREST);
        filter->second = state.linear;
    }
    if (state.blend != blending) {
        state.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        blending = state.blend;
    }
    use_texel_program(state.plain_texels && !plain_drawing && !fixed_function_only);
}

// Whether the quad's edges run along the axes, where splitting it into triangles along either
// diagonal gives the same pixels.
static bool upright(const TQueuedQuad& q) {
    const TBatchVertex* c = q.corners;
    return c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
}

// One draw call for the quads in vertices, all with `state`. Plain drawing and turned quads go as
// two indexed triangles a quad; upright quads as GL_QUADS otherwise, which Mesa's software
// renderer takes three times faster than an index list of more than a hundred quads.
static void draw_vertices(const TBatchState& state, bool triangles) {
    if (vertices.empty()) return;
    apply_batch_state(state);
    const TBatchVertex* v = vertices.data();
    glVertexPointer(2, GL_FLOAT, sizeof(TBatchVertex), &v->x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(TBatchVertex), &v->u);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(TBatchVertex), &v->r);
    if (triangles) {
        for (size_t q = indices.size() / 6; q < vertices.size() / 4; ++q)
            for (GLuint corner : {0u, 1u, 2u, 0u, 2u, 3u})
                indices.push_back(GLuint(q * 4) + corner);
        glDrawElements(GL_TRIANGLES, GLsizei(vertices.size() / 4 * 6), GL_UNSIGNED_INT,
                       indices.data());
    } else {
        glDrawArrays(GL_QUADS, 0, GLsizei(vertices.size()));
    }
    vertices.clear();
}

void flush_drawing() {
    if (queued.empty()) return;
    if (!plain_drawing) reduce_quads(queued, draw_context.viewport_w, draw_context.viewport_h);
    TBatchState state;
    for (const TQueuedQuad& quad : queued) {
        bool alone = quad.alone || (!plain_drawing && !upright(quad));
        if (alone || !(quad.state == state)) draw_vertices(state, plain_drawing);
        state = quad.state;
        vertices.insert(vertices.end(), quad.corners, quad.corners + 4);
        if (alone) draw_vertices(state, plain_drawing || !upright(quad));
    }
    draw_vertices(state, plain_drawing);
    queued.clear();
    use_texel_program(false); // lines, clears and uploads after this use fixed function
}

void batch_quad(const TQueuedQuad& quad) {
    queued.push_back(quad);
}

void draw_quads_at_once(const TBatchState& state, const std::vector<TBatchVertex>& corners) {
    flush_drawing();
    vertices = corners;
    draw_vertices(state, plain_drawing);
    use_texel_program(false);
}

// glibc's allocator only: the others (MinGW's, emscripten's) have no trim threshold to set.
void keep_freed_memory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}

void return_freed_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void discard_batch() {
    queued.clear();
    vertices.clear();
    bound_texture = 0;
    blending = false;
    linear_of.clear();
    texel_program = 0;
    texel_program_ok = 0;
    texel_program_on = false;
}
