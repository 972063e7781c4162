#pragma once

#include "support/FullDisk.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

class Driver;
class Words;

// Runs the lines of playtest scripts on a driver. See docs/playtest.md. A line that fails throws an Error that names
// its file and number.
class Script {
public:
    Script(Driver& driver, std::ostream& out, std::string shotFolder);

    void RunFile(const std::string& path);
    // `source` names the lines in messages.
    void Run(std::istream& lines, const std::string& source);
    // After a failure: a picture of it, if the game runs and can be drawn.
    void ShowLastMoment();

    // Where the project's scripts are.
    static std::string Folder();

    // Called before each line, those of included files too: what a line does between the game's frames, such as
    // taking a picture and checking it, is the script's own work.
    std::function<void()> beforeLine;

private:
    void RunLine(const std::string& line);
    std::string FindFile(const std::string& name) const;

    void Tap(Words& words);
    void Hold(Words& words);
    void Drag(Words& words);
    void Down(Words& words);
    void Move(Words& words);
    void Up(Words& words);
    void Pinch(Words& words);
    void Wheel(Words& words);
    void Type(Words& words);
    void PressKey(Words& words);
    void Monkey(Words& words);
    void Open(Words& words);

    void Wait(Words& words);
    void Until(Words& words);
    void Expect(Words& words);
    void Print(Words& words);
    void Shot(Words& words);
    void Shots(Words& words);
    void Dump(Words& words);

    void Skip(Words& words);
    void Background(Words& words);
    void Foreground(Words& words);
    void Restart(Words& words);
    void Fresh(Words& words);
    void Tutorial(Words& words);
    void Size(Words& words);
    void Scene(Words& words);
    void Language(Words& words);
    void Setting(Words& words);
    void Save(Words& words);
    void Include(Words& words);
    void Campaign(Words& words);
    void Kill(Words& words);
    void Disk(Words& words);
    // Writes NAME.png, lists the texts that overflow and what covers what it should not, and says how many.
    std::size_t TakePicture(const std::string& name);

    Driver& driver;
    std::ostream& out;
    std::string shotFolder;
    // Of the file that is being run.
    std::string folder = Folder();
    int includeDepth = 0;
    // While it is set, the game's files cannot grow. The pictures are still written.
    std::optional<FullDisk> fullDisk;
};
