/*
 * Finds a route between two cells of a grid by A*, stepping to the four sides around obstacles and
 * only where bridges are shown. SearchPath takes the cell with the lowest estimate from the open
 * list, adds its new neighbours and notes in pathSave where each was reached from; TraceRoute then
 * walks those notes back. InitAstar drops the obstacles, so they have to be set after it.
 */
#include "game/map/Astar.h"

#include "game/rules/Tools.h"

#include <algorithm>

Cell Cell::Beside(Dir side) const
{
    // The comparisons count as 0 or 1, and y grows downwards: Up from (2, 3) gives (2, 2).
    return {x + (side == Dir::Right) - (side == Dir::Left), y + (side == Dir::Down) - (side == Dir::Up)};
}

void Astar::OpenList::Add(Cell cell, int estimate)
{
    // Slots emptied by TakeBest are filled again before the list grows.
    if (freed.empty()) {
        slots.emplace_back(Slot{cell, estimate});
        return;
    }
    slots[freed.back()] = Slot{cell, estimate};
    freed.pop_back();
}

std::optional<Cell> Astar::OpenList::TakeBest()
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // On equal estimates the lower slot wins, which needn't be the older entry.
        if (slots[i] && (!best || slots[i]->estimate < slots[*best]->estimate))
            best = i;
    }
    if (!best)
        return std::nullopt;
    freed.push_back(*best);
    return std::exchange(slots[*best], std::nullopt)->cell;
}

void Astar::InitAstar(int rows, int columns)
{
    obstacle.clear();
    mapSize = {columns, rows};
}

bool Astar::RemoveObstacleByRowCol(int row, int col)
{
    const auto found = std::ranges::find(obstacle, Cell{col, row});
    if (found == obstacle.end())
        return false;
    obstacle.erase(found);
    return true;
}

int Astar::GetHeuristic(Cell from, Cell to)
{
    return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

std::vector<Cell> Astar::GetNeighbors(Cell cell) const
{
    std::vector<Cell> neighbours;
    for (const Dir side : kSides) {
        const Cell next = cell.Beside(side);
        const bool isOnGrid = next.x >= 0 && next.x < mapSize.x && next.y >= 0 && next.y < mapSize.y;
        // A bridge has to be shown from both of its ends.
        if (isOnGrid && std::ranges::count(obstacle, next) == 0 && isBridgeShow(cell, side) &&
            isBridgeShow(next, Tools::Inversed(side)))
            neighbours.push_back(next);
    }
    return neighbours;
}

std::optional<Route> Astar::SearchPath(int startRow, int startCol, int endRow, int endCol)
{
    startPos = {startCol, startRow};
    endPos = {endCol, endRow};
    search = {};
    search.Add(startPos, GetHeuristic(startPos, endPos));
    cost = {{startPos, 0}};
    // The start is its own origin, so the search never enters it again.
    pathSave = {{startPos, startPos}};

    for (std::optional<Cell> current; (current = search.TakeBest()) && *current != endPos;) {
        for (const Cell next : GetNeighbors(*current)) {
            if (!pathSave.emplace(next, *current).second)
                continue;
            cost[next] = cost[*current] + 1;
            search.Add(next, cost[next] + GetHeuristic(next, endPos));
        }
    }
    return pathSave.contains(endPos) ? std::optional(TraceRoute()) : std::nullopt;
}

Route Astar::TraceRoute() const
{
    Route route;
    // The start is left out and the end included: (0, 0) to (2, 0) gives (1, 0), (2, 0). Equal
    // ends give an empty route, not nullopt.
    for (Cell cell = endPos; cell != startPos; cell = pathSave.at(cell))
        route.push_back(cell);
    std::ranges::reverse(route);
    return route;
}
