#pragma once

#include <string>
#include <string_view>

// A software GL driver keeps its textures in the process's own memory. A new texture's memory, taken in pages of 4 KB,
// costs the kernel a fault for each page: about 60 ms for a texture of 64 MB, inside the frame that makes it. Taken in
// pages of 2 MB it costs a fraction of that. The C library's allocator asks the kernel for such pages only when told so
// in the environment as the program starts.
namespace LargePages {

// Called first in `main`: starts the program again, once, with the allocator so told, unless it is already or the
// kernel gives no such pages. Returns when it does not start again, or when starting again failed.
void UseForLargeBlocks(char** argv);

// Whether this process may start again so told. Not when it runs with rights other than its user's: the loader then
// drops the setting, and the program would start again without end. Nor under a checker of memory that runs it on a
// processor of its own (its library is preloaded): this program's file is then the checker's, which will not start so.
bool MayStartAgain(bool isSecure, std::string_view preloaded);

// What the environment variable is to hold for that, beside what it held: nothing when it already asks for it.
std::string TunablesWith(const std::string& tunables);

} // namespace LargePages
