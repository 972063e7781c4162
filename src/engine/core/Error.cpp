#include "engine/core/Error.h"

#include "engine/core/Log.h"

#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <memory>

namespace {

struct ThrowSite {
    std::array<void*, 24> frames;
    int depth;
};
thread_local ThrowSite lastThrow;

// Names without addresses, so that the same fault gives the same text in every run.
std::string StackText(const ThrowSite& site)
{
    std::string text;
    for (int i = 1; i < site.depth; ++i) {
        Dl_info info;
        if (dladdr(site.frames[i], &info) != 0 && info.dli_sname != nullptr) {
            const std::string name = Demangle(info.dli_sname);
            if (!name.starts_with("std::") && !name.starts_with("__"))
                text += "  at " + name + "\n";
        }
    }
    return text;
}

} // namespace

// The stack is gone by the time an exception is caught, so every throw, the standard library's too, notes it first.
extern "C" void __cxxabiv1::__cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*))
{
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto next = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    lastThrow.depth = backtrace(lastThrow.frames.data(), static_cast<int>(lastThrow.frames.size()));
    next(exception, type, destroy);
    std::abort();
}

Error::Error(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message)
{
}

void ReportCurrentException()
{
    const std::string stack = StackText(lastThrow);
    try {
        throw;
    } catch (const std::exception& exception) {
        Log::Write({LogType::Exception, exception.what(), stack});
    } catch (...) {
        Log::Write({LogType::Exception, "unknown exception", stack});
    }
}

std::string Demangle(const char* symbol)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : symbol;
}
