/*
 * Builds a visitor over a struct's members with the preprocessor alone. FIELDS expands to a
 * mutable and a const VisitFields, whose bodies FOR_EACH fills with one `visit` call for each
 * listed member. A member left out of the list is not visited.
 */
#pragma once

// Applies `macro` to each of up to 64 arguments.
#define FOR_EACH(macro, ...) __VA_OPT__(FOR_EACH_SCAN64(FOR_EACH_STEP(macro, __VA_ARGS__)))
// A macro is not expanded again inside its own expansion, so FOR_EACH_AGAIN is kept apart from its
// parentheses, and only the next scan joins them. With (a, b), macro(a) comes out first and
// macro(b) a scan later.
#define FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(FOR_EACH_AGAIN FOR_EACH_PARENS(macro, __VA_ARGS__))
#define FOR_EACH_AGAIN() FOR_EACH_STEP
#define FOR_EACH_PARENS ()
// Each level nests four of the level below: 4 * 4 * 4 = 64 innermost scans. A list too long for
// them leaves an unexpanded macro name behind, which does not compile.
#define FOR_EACH_SCAN64(...) FOR_EACH_SCAN16(FOR_EACH_SCAN16(FOR_EACH_SCAN16(FOR_EACH_SCAN16(__VA_ARGS__))))
#define FOR_EACH_SCAN16(...) FOR_EACH_SCAN4(FOR_EACH_SCAN4(FOR_EACH_SCAN4(FOR_EACH_SCAN4(__VA_ARGS__))))
#define FOR_EACH_SCAN4(...) FOR_EACH_SCAN1(FOR_EACH_SCAN1(FOR_EACH_SCAN1(FOR_EACH_SCAN1(__VA_ARGS__))))
#define FOR_EACH_SCAN1(...) __VA_ARGS__

// Lists a record's members once, in their stored order, for every format that reads or writes it:
//     struct Setup { float volume = 1; FIELDS(volume) };
//     setup.VisitFields([](const char* name, auto& value) { ... });
#define FIELDS(...)                                                                                                    \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& visit)                                                                                  \
    {                                                                                                                  \
        FOR_EACH(FIELDS_VISIT, __VA_ARGS__)                                                                            \
    }                                                                                                                  \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& visit) const                                                                            \
    {                                                                                                                  \
        FOR_EACH(FIELDS_VISIT, __VA_ARGS__)                                                                            \
    }
// The name is the member's spelling, so renaming a member changes what visitors see. `this->`
// finds even a member called `visit`, which the parameter would hide.
#define FIELDS_VISIT(member) visit(#member, this->member);

template <class T>
concept Record = requires(T record)
{
    record.VisitFields([](const char*, auto&) {});
};
