#pragma once

#include "engine/ui/Controls.h"

class Text;

// A button that shows the chosen one of its options, and opens a list of them all over everything else:
//
//     <Dropdown options="Wood; Stone" caption="@caption" list="@list" valueChanged="EditPage.OnWallChanged"/>
//
// The list is an inactive node that lays out its children. Its one child, which holds a text, is copied for each
// option.
class Dropdown : public Control {
public:
    void Bind(Binder& bind) override;

    // The index of the chosen option. One out of range is taken as the nearest.
    int Value() const { return value; }
    void SetValue(int index);

    Signal<int> valueChanged;

private:
    void OnCreate() override;
    void OnDisabled() override;
    void OnTap(const PointerEvent& event) override;

    void Open();
    void AddOptions(const Ref<Node>& openList);
    void Choose(int index);
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    Ref<Node> list;
    // Covers the canvas behind the open list, and closes it when tapped.
    Ref<Node> backdrop;
};
