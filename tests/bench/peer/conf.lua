-- A window of one pixel, which is never shown: all is drawn into a canvas. No sound.
function love.conf(t)
    t.window.width = 1
    t.window.height = 1
    t.window.vsync = 0
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
end
