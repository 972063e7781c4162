-- Draws a frame's content that the bench wrote out, as a program of this engine would: each sprite a quad of its
-- sheet, autobatched, each other shape a mesh.
--   love peer CONTENT fight FRAMES: prints "frame_ms" and the milliseconds of each frame, each one ended by reading a
--     pixel back, so that the drawing is done.
--   love peer CONTENT idle SECONDS RATE: draws at that rate, paced as the game paces it, each frame read back too,
--     with sleeps between, and prints "cpu_seconds" and the processor time that the drawing took, on all threads, and
--     "frames" and how many it drew.
--   love peer CONTENT shot: saves the picture as peer.png in this program's save folder.

-- A fault ends the program, which the bench then reports, instead of a screen that waits for the player.
function love.errorhandler(message)
    io.stderr:write(debug.traceback(tostring(message)), "\n")
    os.exit(1)
end

local function numbers(line)
    local values = {}
    for value in line:gmatch("%S+") do
        values[#values + 1] = tonumber(value) or value
    end
    return values
end

local function loadImage(path)
    local file = assert(io.open(path, "rb"))
    local bytes = file:read("*a")
    file:close()
    local data = love.image.newImageData(love.filesystem.newFileData(bytes, "sheet.png"))
    local image = love.graphics.newImage(data)
    image:setFilter("linear", "linear")
    image:setWrap("repeat", "repeat")
    return image
end

local function readContent(path)
    local width, height = 0, 0
    local images, draws = {}, {}
    local pendingMesh = nil
    for line in io.lines(path) do
        local v = numbers(line)
        if v[1] == "size" then
            width, height = v[2], v[3]
        elseif v[1] == "image" then
            images[v[2]] = loadImage(line:match("^image %S+ (.*)$"))
        elseif v[1] == "quad" then
            local image = images[v[2]]
            local iw, ih = image:getDimensions()
            local transform = love.math.newTransform()
            transform:setMatrix(v[11], v[12], 0, v[13], v[14], v[15], 0, v[16], 0, 0, 1, 0, 0, 0, 0, 1)
            draws[#draws + 1] = {
                image = image,
                color = {v[3], v[4], v[5], v[6]},
                quad = love.graphics.newQuad(v[7], v[8], v[9], v[10], iw, ih),
                transform = transform,
            }
        elseif v[1] == "mesh" then
            pendingMesh = {image = images[v[2]], vertices = {}}
            draws[#draws + 1] = pendingMesh
        elseif v[1] == "vertex" then
            local iw, ih = pendingMesh.image:getDimensions()
            local vertices = pendingMesh.vertices
            vertices[#vertices + 1] = {v[2], v[3], v[4] / iw, v[5] / ih, v[6], v[7], v[8], v[9]}
        end
    end
    for _, draw in ipairs(draws) do
        if draw.vertices then
            draw.mesh = love.graphics.newMesh(draw.vertices, "triangles", "static")
            draw.mesh:setTexture(draw.image)
        end
    end
    return width, height, draws
end

local function drawAll(canvas, draws)
    love.graphics.setCanvas(canvas)
    love.graphics.clear(0, 0, 0, 1)
    love.graphics.setBlendMode("alpha", "premultiplied")
    for _, draw in ipairs(draws) do
        if draw.mesh then
            love.graphics.setColor(1, 1, 1, 1)
            love.graphics.draw(draw.mesh)
        else
            love.graphics.setColor(draw.color)
            love.graphics.draw(draw.image, draw.quad, draw.transform)
        end
    end
    love.graphics.setCanvas()
end

function love.run()
    local content, mode = arg[2], arg[3]
    local width, height, draws = readContent(content)
    local canvas = love.graphics.newCanvas(width, height)
    -- The sheets are uploaded and the shaders made before anything is timed.
    drawAll(canvas, draws)
    canvas:newImageData(1, 1, 0, 0, 1, 1)
    if mode == "shot" then
        canvas:newImageData():encode("png", "peer.png")
        print("saved " .. love.filesystem.getSaveDirectory() .. "/peer.png")
    elseif mode == "fight" then
        local times = {}
        for _ = 1, tonumber(arg[4]) do
            local start = love.timer.getTime()
            drawAll(canvas, draws)
            canvas:newImageData(1, 1, 0, 0, 1, 1)
            times[#times + 1] = string.format("%.3f", (love.timer.getTime() - start) * 1000)
        end
        print("frame_ms " .. table.concat(times, " "))
    elseif mode == "idle" then
        local seconds, period = tonumber(arg[4]), 1 / tonumber(arg[5])
        local start, cpu = love.timer.getTime(), os.clock()
        local due = start
        local frames = 0
        while love.timer.getTime() - start < seconds do
            drawAll(canvas, draws)
            canvas:newImageData(1, 1, 0, 0, 1, 1)
            frames = frames + 1
            -- Paced as the game's loop paces its frames: a frame late by less than a period is made up at once.
            due = due + period
            local now = love.timer.getTime()
            if now - due > period then
                due = now
            end
            if due > now then
                love.timer.sleep(due - now)
            end
        end
        print(string.format("cpu_seconds %.4f", os.clock() - cpu))
        print("frames " .. frames)
    end
    io.stdout:flush()
    return function() return 0 end
end
