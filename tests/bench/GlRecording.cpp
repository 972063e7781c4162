/*
 * Records OpenGL calls so that they can be issued again later. The functions here bear the names
 * of the driver's own, so the program's calls land in them; each passes its call on and, while a
 * recording is on, also keeps it as a closure in that recording's list. A function that is not
 * defined here in this way is not replayed.
 */
#include "bench/GlRecording.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <memory>

namespace {

std::vector<std::function<void()>>* recorded = nullptr;

// The driver's own function of that name.
template <class Function>
Function* Driver(const char* name)
{
    // Looks past the function of the same name in this program, which would otherwise call itself.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// While a recording is on, a copy of what a pointer argument points at, kept as long as the recording.
template <class T>
std::shared_ptr<std::vector<T>> Copy(const T* values, std::size_t count)
{
    // On null the callers pass their own pointer on, which may itself be null, as glBufferData
    // allows.
    if (recorded == nullptr || values == nullptr)
        return nullptr;
    return std::make_shared<std::vector<T>>(values, values + count);
}

} // namespace

// Passes a call on to the driver, and keeps it while a recording is on.
#define PASS_ON(function, ...)                                                                                         \
    static auto* const driver = Driver<decltype(function)>(#function);                                                 \
    if (recorded != nullptr)                                                                                           \
        recorded->push_back([=] { driver(__VA_ARGS__); });                                                             \
    driver(__VA_ARGS__)

extern "C" {

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    // The macro's static belongs to the function around it, so each looks up its driver function
    // once, on its first call.
    PASS_ON(glViewport, x, y, width, height);
}

void glBindBuffer(GLenum target, GLuint buffer)
{
    PASS_ON(glBindBuffer, target, buffer);
}

void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage)
{
    // The caller may reuse its memory after the call. The closure holds this shared pointer too,
    // so the bytes live as long as the recorded call.
    const auto bytes = Copy(static_cast<const unsigned char*>(data), size);
    PASS_ON(glBufferData, target, size, bytes ? bytes->data() : data, usage);
}

void glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data)
{
    const auto bytes = Copy(static_cast<const unsigned char*>(data), size);
    PASS_ON(glBufferSubData, target, offset, size, bytes ? bytes->data() : data);
}

void glEnable(GLenum capability)
{
    PASS_ON(glEnable, capability);
}

void glDisable(GLenum capability)
{
    PASS_ON(glDisable, capability);
}

void glBlendFunc(GLenum source, GLenum destination)
{
    PASS_ON(glBlendFunc, source, destination);
}

void glUseProgram(GLuint program)
{
    PASS_ON(glUseProgram, program);
}

void glUniform3fv(GLint location, GLsizei count, const GLfloat* value)
{
    const auto values = Copy(value, 3 * static_cast<std::size_t>(count));
    PASS_ON(glUniform3fv, location, count, values ? values->data() : value);
}

void glBindTexture(GLenum target, GLuint texture)
{
    PASS_ON(glBindTexture, target, texture);
}

void glStencilFunc(GLenum function, GLint reference, GLuint mask)
{
    PASS_ON(glStencilFunc, function, reference, mask);
}

void glStencilOp(GLenum fail, GLenum depthFail, GLenum pass)
{
    PASS_ON(glStencilOp, fail, depthFail, pass);
}

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    PASS_ON(glScissor, x, y, width, height);
}

void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    PASS_ON(glClearColor, red, green, blue, alpha);
}

void glClear(GLbitfield mask)
{
    PASS_ON(glClear, mask);
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    PASS_ON(glDrawArrays, mode, first, count);
}

} // extern "C"

GlRecording::GlRecording()
{
    // Points into this object, which must therefore stay in place while the recording is on. A
    // later recording takes over, and Stop then leaves that one running.
    recorded = &calls;
}

GlRecording::~GlRecording()
{
    Stop();
}

void GlRecording::Stop()
{
    if (recorded == &calls)
        recorded = nullptr;
}

void GlRecording::Replay() const
{
    // The closures call the driver directly, so a replay is not recorded itself. They name
    // buffers, textures and programs by number, so those must still exist.
    for (const std::function<void()>& call : calls)
        call();
}
