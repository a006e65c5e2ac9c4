// gl_calls_windows.cpp -- the OpenGL 2.0 calls the runtime makes (the shader of render_batch.cpp)
// on Windows, whose opengl32.dll exports only OpenGL 1.1: each forwards to the driver's entry
// point, asked of the current context once (again after the display has been opened anew).
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>

namespace {

// Driver entry points for the shader and program calls, filled by calls() for the context that is
// current when it loads them; the exported functions below reach the driver only through these
// fields.
struct TShaderCalls {
    PFNGLCREATESHADERPROC create_shader;
    PFNGLSHADERSOURCEPROC shader_source;
    PFNGLCOMPILESHADERPROC compile_shader;
    PFNGLATTACHSHADERPROC attach_shader;
    PFNGLDELETESHADERPROC delete_shader;
    PFNGLCREATEPROGRAMPROC create_program;
    PFNGLLINKPROGRAMPROC link_program;
    PFNGLGETPROGRAMIVPROC get_programiv;
    PFNGLDELETEPROGRAMPROC delete_program;
    PFNGLUSEPROGRAMPROC use_program;
};

// Casts whatever SDL_GL_GetProcAddress returns for `name` to the field's own pointer type, so one
// template serves every entry of the table.
template <typename TCall> void load(TCall& call, const char* name) {
    call = reinterpret_cast<TCall>(SDL_GL_GetProcAddress(name));
}

// The table is reloaded whenever the current context differs from the one it was loaded for, so
// that after the display is opened anew no call goes through an entry point asked of the old
// context; loaded_for starts null, so the first call made with a context loads all ten entries.
// The comparison runs on every forwarded call.
const TShaderCalls& calls() {
    static TShaderCalls table;
    static SDL_GLContext loaded_for = nullptr;
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    if (current != loaded_for) {
        load(table.create_shader, "glCreateShader");
        load(table.shader_source, "glShaderSource");
        load(table.compile_shader, "glCompileShader");
        load(table.attach_shader, "glAttachShader");
        load(table.delete_shader, "glDeleteShader");
        load(table.create_program, "glCreateProgram");
        load(table.link_program, "glLinkProgram");
        load(table.get_programiv, "glGetProgramiv");
        load(table.delete_program, "glDeleteProgram");
        load(table.use_program, "glUseProgram");
        loaded_for = current;
    }
    return table;
}

} // namespace

// These definitions carry the names the GL headers declare under GL_GLEXT_PROTOTYPES, so the
// runtime's calls link here; each must be made with a context current, since calls() asks the
// current context for the table.
GLuint APIENTRY glCreateShader(GLenum type) {
    return calls().create_shader(type);
}
void APIENTRY glShaderSource(GLuint shader, GLsizei count, const GLchar* const* text,
                             const GLint* length) {
    calls().shader_source(shader, count, text, length);
}
void APIENTRY glCompileShader(GLuint shader) {
    calls().compile_shader(shader);
}
void APIENTRY glAttachShader(GLuint program, GLuint shader) {
    calls().attach_shader(program, shader);
}
void APIENTRY glDeleteShader(GLuint shader) {
    calls().delete_shader(shader);
}
GLuint APIENTRY glCreateProgram() {
    return calls().create_program();
}
void APIENTRY glLinkProgram(GLuint program) {
    calls().link_program(program);
}
void APIENTRY glGetProgramiv(GLuint program, GLenum name, GLint* value) {
    calls().get_programiv(program, name, value);
}
void APIENTRY glDeleteProgram(GLuint program) {
    calls().delete_program(program);
}
void APIENTRY glUseProgram(GLuint program) {
    calls().use_program(program);
}
