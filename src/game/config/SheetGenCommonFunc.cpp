/*
 * Splits a stored text at its separator, into whole numbers or into plain pieces.
 */
#include "game/config/SheetGenCommonFunc.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

std::vector<int> SheetGenCommonFunc::GetListInt(std::string_view text, char separator)
{
    std::vector<int> numbers;
    if (text == "NULL")
        return numbers;
    // "3;;5" gives 3 and 5, while "3;x" throws with the whole text in the message; the empty text
    // gives an empty list.
    for (const std::string& piece : Split(text, separator)) {
        if (piece.empty())
            continue;
        const std::optional<int> number = ParseInt(piece);
        if (!number)
            throw Error(Format("\"{0}\" is not a list of whole numbers", text));
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<std::string> SheetGenCommonFunc::GetListString(std::string_view text, char separator)
{
    return Split(text, separator);
}
