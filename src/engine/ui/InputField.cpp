/*
 * Edits one line of UTF-8 text and shows the part that fits into its label. A press begins the
 * editing; Update then hands the keystrokes to Apply, which edits through Replace or moves the
 * caret through PlaceCaret, and Refresh brings label, placeholder and marker up to date. Positions
 * are byte offsets that must stay on character boundaries. A selection is the whole text or
 * nothing, and while it stands the caret is at the end of the text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSpace.h"

#include <cmath>

REGISTER_COMPONENT(InputField);

namespace {

constexpr float kCaretWidth = 2;
// A full blink; the caret is lit for the first half.
constexpr float kBlinkSeconds = 1;
constexpr float kCaretHeightInEms = 1.15f;
constexpr Color kSelectionColor{0.35f, 0.62f, 1, 0.4f};
// Even without a limit of its own a field refuses a pasted book.
constexpr int kLongestText = 1000;

// UTF-8 marks the bytes after a character's first with the top bits 10: of the two bytes c3 a9,
// only a9 matches.
bool ContinuesCharacter(char byte)
{
    return (byte & 0xc0) == 0x80;
}

std::size_t NextOffset(const std::string& text, std::size_t offset)
{
    do
        ++offset;
    while (offset < text.size() && ContinuesCharacter(text[offset]));
    // From the end of the text the loop has stepped one past it; this brings the offset back.
    return std::min(offset, text.size());
}

std::size_t PreviousOffset(const std::string& text, std::size_t offset)
{
    // The condition itself steps back. In an 'a' followed by c3 a9, offset 3 moves to 2, a
    // continuation, then to 1. Offset 0 stays.
    while (offset > 0 && ContinuesCharacter(text[--offset])) {
    }
    return offset;
}

// As many of the printable, well-formed characters as fit into `room` UTF-16 units.
std::string Acceptable(std::string_view typed, int room)
{
    std::string accepted;
    while (!typed.empty()) {
        const std::string_view rest = typed;
        const char32_t character = TakeCodePoint(typed);
        // Skipped characters use up no room, so a pasted line break vanishes and the lines join.
        if (character < U' ' || character == U'\x7f' || character == U'\ufffd')
            continue;
        const std::string_view bytes = rest.substr(0, rest.size() - typed.size());
        room -= Utf16Length(bytes);
        // A character that needs two units is refused whole when one is left, and nothing after it
        // is taken. Room that is negative from the start accepts nothing.
        if (room < 0)
            break;
        accepted += bytes;
    }
    return accepted;
}

} // namespace

void InputField::Bind(Binder& bind)
{
    Control::Bind(bind);
    BIND_REQUIRED(label);
    BIND_FIELDS(text, maxLength, placeholder, valueChanged, endEdit);
}

// Neither applies maxLength nor raises valueChanged. The shown part starts over, since the old
// offset might lie beyond the new text or inside one of its characters.
void InputField::SetText(std::string value)
{
    text = std::move(value);
    shownFrom = 0;
    PlaceCaret(text.size());
    Refresh();
}

void InputField::OnCreate()
{
    SetText(text);
}

void InputField::OnDisabled()
{
    EndEditing();
}

void InputField::OnPress(const PointerEvent& event)
{
    if (isEditing)
        PlaceCaret(OffsetAt(event.position));
    else if (interactable)
        BeginEditing();
    // Tells Update that this frame's press was on the field and not elsewhere. While editing, that
    // needs OnPress to come before Update in the frame.
    pressFrame = Time::FrameCount();
}

void InputField::Update()
{
    if (Input::WasPointerPressed() && pressFrame != Time::FrameCount())
        EndEditing();
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Asked anew for each keystroke, because Enter or Escape may end the editing midway; the
        // rest are then dropped.
        if (isEditing)
            Apply(keystroke);
    }
    if (isEditing)
        Refresh();
}

void InputField::BeginEditing()
{
    isEditing = true;
    textBeforeEditing = text;
    PlaceCaret(text.size());
    // Must follow PlaceCaret, which clears the selection.
    isAllSelected = true;
    marker = Node::Create("caret", label->node)->Add<Image>();
}

void InputField::EndEditing()
{
    // Several paths lead here, so a second call does nothing. The flag is also down before
    // SetText, whose Refresh would otherwise place a marker that is already destroyed.
    if (!std::exchange(isEditing, false))
        return;
    marker->node->Destroy();
    SetText(text);
    endEdit(text);
}

void InputField::Apply(const Keystroke& keystroke)
{
    // With all selected these span the whole text, so one set of cases serves both states. In
    // "abc" with the caret at 1, Backspace erases 0 to 1 and Delete 1 to 2; with all selected,
    // both erase 0 to 3.
    const std::size_t before = isAllSelected ? 0 : PreviousOffset(text, caret);
    const std::size_t after = isAllSelected ? text.size() : NextOffset(text, caret);
    const std::size_t selectionStart = isAllSelected ? 0 : caret;
    switch (keystroke.key) {
    case Key::None:
        return Replace(selectionStart, caret, keystroke.text);
    case Key::Backspace:
        return Replace(before, caret, "");
    case Key::Delete:
        return Replace(selectionStart, after, "");
    case Key::Left:
        return PlaceCaret(before);
    case Key::Right:
        return PlaceCaret(after);
    case Key::Home:
        return PlaceCaret(0);
    case Key::End:
        return PlaceCaret(text.size());
    case Key::SelectAll:
        PlaceCaret(text.size());
        isAllSelected = true;
        return;
    case Key::Escape:
        // Listeners may have heard of the edits, so they are told of the restored text if it
        // differs. The endEdit signal still follows.
        if (std::exchange(text, textBeforeEditing) != textBeforeEditing)
            valueChanged(text);
        return EndEditing();
    case Key::Enter:
        return EndEditing();
    }
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view typed)
{
    // The replaced part goes first and so frees its room: a full field with all selected can take
    // a whole new text.
    std::string edited = std::string(text).erase(from, to - from);
    const int limit = maxLength > 0 ? maxLength : kLongestText;
    const std::string accepted = Acceptable(typed, limit - Utf16Length(edited));
    edited.insert(from, accepted);
    // An offset beyond the edit might now fall inside a character.
    shownFrom = std::min(shownFrom, from);
    // The caret is set before the signal, so a listener that calls SetText has the last word.
    PlaceCaret(from + accepted.size());
    if (std::exchange(text, edited) != edited)
        valueChanged(text);
}

void InputField::PlaceCaret(std::size_t offset)
{
    caret = offset;
    isAllSelected = false;
    // Restarts the blink, so that the caret is lit right after a move.
    caretMovedAt = Time::SinceStart();
}

std::size_t InputField::OffsetAt(Vec2 screenPoint) const
{
    const float x = UiSpace::ScreenToLocal(*label->node, screenPoint).x - ShownLeft();
    std::size_t offset = shownFrom;
    // Compares twice the touch with the sum of a character's edges, which is twice its middle. For
    // one from 10 to 20, a touch at 14 stops before it (30 < 28 fails) and one at 16 passes it.
    while (offset < shownTo && WidthOf(shownFrom, offset) + WidthOf(shownFrom, NextOffset(text, offset)) < 2 * x)
        offset = NextOffset(text, offset);
    return offset;
}

float InputField::WidthOf(std::size_t from, std::size_t to) const
{
    return label->MeasureWidth(std::string_view(text).substr(from, to - from));
}

float InputField::ShownLeft() const
{
    const Rect rect = label->node->LocalRect();
    // The remainder 0, 1 or 2 becomes 0, 0.5 or 1: a centred text 80 wide in a label of 200 starts
    // 60 from its left edge.
    const float shareOnTheLeft = static_cast<float>(static_cast<int>(label->align) % 3) / 2;
    return rect.min.x + (rect.size.x - WidthOf(shownFrom, shownTo)) * shareOnTheLeft;
}

void InputField::Refresh()
{
    label->richText = false;
    label->wrap = false;
    ChooseShownPart();
    label->SetText(std::string_view(text).substr(shownFrom, shownTo - shownFrom));
    if (placeholder)
        placeholder->SetActive(text.empty());
    if (isEditing)
        PlaceMarker();
}

// As much as fits, and while editing the part with the caret.
void InputField::ChooseShownPart()
{
    const float room = label->node->Size().x;
    const std::size_t mustShow = isEditing ? caret : 0;
    shownFrom = std::min(shownFrom, mustShow);
    // Drops characters on the left until the caret fits. With room for five equal letters and the
    // caret at 7 of 8, the shown part starts at 2.
    while (shownFrom < mustShow && WidthOf(shownFrom, mustShow) > room)
        shownFrom = NextOffset(text, shownFrom);
    // After a deletion, takes characters back on the left while the whole rest of the text fits.
    while (shownFrom > 0 && WidthOf(PreviousOffset(text, shownFrom), text.size()) <= room)
        shownFrom = PreviousOffset(text, shownFrom);
    shownTo = mustShow;
    // A label without width gets the text to its end, not an empty part.
    while (shownTo < text.size() && (room <= 0 || WidthOf(shownFrom, NextOffset(text, shownTo)) <= room))
        shownTo = NextOffset(text, shownTo);
}

void InputField::PlaceMarker()
{
    // An empty selection would have no width, so the caret is shown instead.
    const bool showsSelection = isAllSelected && !text.empty();
    const bool isLit = std::fmod(Time::SinceStart() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    const float caretX = WidthOf(shownFrom, caret);
    const float left = showsSelection ? 0 : caretX;
    const float width = showsSelection ? caretX : kCaretWidth;

    marker->SetColor(showsSelection ? kSelectionColor : label->GetColor().WithAlpha(isLit ? 1 : 0));
    marker->node->SetSize({width, label->fontSize * kCaretHeightInEms});
    marker->node->SetLocalPosition({ShownLeft() + left + width / 2, label->node->LocalRect().Center().y});
}
