#pragma once

#include "engine/scene/Component.h"
#include "game/rules/Dir.h"

#include <compare>
#include <functional>
#include <map>
#include <optional>

// A cell of a stage group's grid: x is its column, y its row.
struct Cell {
    int x = 0;
    int y = 0;

    // Itself for anything but the four sides.
    Cell Beside(Dir side) const;

    auto operator<=>(const Cell&) const = default;
};

// The cells from the one after the start up to the end.
using Route = std::vector<Cell>;

// Finds routes over the islands: around the obstacles, and only over bridges that both islands show.
class Astar : public Component {
public:
    // Also drops all obstacles.
    void InitAstar(int rows, int columns);
    // A cell that is added twice must be removed twice.
    void AddObstacleByRowCol(int row, int col) { obstacle.push_back({col, row}); }
    bool RemoveObstacleByRowCol(int row, int col);
    void ClearObstacles() { obstacle.clear(); }

    // Nothing when the end cannot be reached.
    std::optional<Route> SearchPath(int startRow, int startCol, int endRow, int endCol);

    std::function<bool(Cell, Dir)> isBridgeShow;

private:
    // The slot that was freed last is filled first, and of equal entries the first slot wins. That order decides
    // between routes of equal length.
    class OpenList {
    public:
        void Add(Cell cell, int estimate);
        std::optional<Cell> TakeBest();

    private:
        struct Slot {
            Cell cell;
            int estimate;
        };
        std::vector<std::optional<Slot>> slots;
        std::vector<std::size_t> freed;
    };

    static int GetHeuristic(Cell from, Cell to);
    std::vector<Cell> GetNeighbors(Cell cell) const;
    Route TraceRoute() const;

    Cell mapSize;
    Cell startPos;
    Cell endPos;
    OpenList search;
    // Of every cell that has been reached: the steps to it, and the cell before it.
    std::map<Cell, int> cost;
    std::map<Cell, Cell> pathSave;
    std::vector<Cell> obstacle;
};
