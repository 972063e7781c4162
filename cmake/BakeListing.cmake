# Writes OUT, a C++ file with the project's root and a line "digest path" for each of FILES.
foreach(name ${FILES})
    file(SHA1 ${name} digest)
    string(APPEND listing "${digest} ${name}\n")
endforeach()
file(WRITE ${OUT}
    "extern const char* const kProjectRoot = R\"root(${CMAKE_CURRENT_SOURCE_DIR})root\";\n"
    "extern const char* const kCodeListing = R\"(${listing})\";\n")
