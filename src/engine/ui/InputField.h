#pragma once

#include "engine/ui/Controls.h"

class Image;
class Text;
struct Keystroke;

// One line of text that the player edits: <InputField label="@text" maxLength="12" endEdit="Page.OnNameTyped"/>.
// A tap starts the editing with all of the text selected. Enter or a tap elsewhere ends it; Escape undoes it.
class InputField : public Control {
public:
    void Bind(Binder& bind) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    Signal<std::string> valueChanged;
    Signal<std::string> endEdit;

private:
    void OnCreate() override;
    void OnDisabled() override;
    void OnPress(const PointerEvent& event) override;
    void Update() override;

    void BeginEditing();
    void EndEditing();
    void Apply(const Keystroke& keystroke);
    void Replace(std::size_t from, std::size_t to, std::string_view typed);
    void PlaceCaret(std::size_t offset);
    std::size_t OffsetAt(Vec2 screenPoint) const;
    float WidthOf(std::size_t from, std::size_t to) const;
    float ShownLeft() const;
    void Refresh();
    void ChooseShownPart();
    void PlaceMarker();

    std::string text;
    // In UTF-16 units; 0 is none.
    int maxLength = 0;
    Ref<Text> label;
    // Active while the text is empty.
    Ref<Node> placeholder;

    bool isEditing = false;
    bool isAllSelected = false;
    std::string textBeforeEditing;
    // Byte offsets: the caret, and the part of the text that fits into the label.
    std::size_t caret = 0;
    std::size_t shownFrom = 0;
    std::size_t shownTo = 0;
    // Shows the caret or the selection.
    Ref<Image> marker;
    float caretMovedAt = 0;
    int pressFrame = -1;
};
