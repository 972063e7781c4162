#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "support/SceneTest.h"

// For tests of controls that need a canvas and a finger but not the game.
class UiTest : public SceneTest {
protected:
    // On a canvas whose origin is the screen's, so that a `pos` is a screen position.
    void Build(const std::string& nodes)
    {
        const std::string xml = R"(<node><Canvas/><node anchor="bottom-left">)" + nodes + "</node></node>";
        root = Prefab::Parse(xml).Make()->Child(0);
        RunFrames();
    }

    template <class T>
    Ref<T> At(std::string_view path) const
    {
        return root->Find(path)->Get<T>();
    }

    static void RunFrames(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(kFrame);
            Input::BeginFrame();
            Pointers::Dispatch();
            World::Step();
            Layout::RefreshAll();
        }
    }

    static void Down(Vec2 point) { Feed(Input::Press, point); }
    static void Move(Vec2 point) { Feed(Input::Move, point); }
    static void Up() { Feed(Input::Release, Input::PointerPosition()); }

    static void Tap(Vec2 point)
    {
        Down(point);
        Up();
    }

    Ref<Node> root;

private:
    static void Feed(void (*feed)(int, Vec2), Vec2 point)
    {
        feed(Input::kMouseFinger, point);
        RunFrames();
    }
};
