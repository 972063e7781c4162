/*
 * Builds the OpenGL ES programs from shared pieces of source and switches between them. Each
 * fragment shader is the common head, which samples the texel and leaves main open, then one body,
 * then the brace that Link adds. The constructor links every body for one texture and the first
 * bodies again for two; Use picks by the number of the Shader, so the bodies must keep its order.
 */
#include "engine/render/gl/Shaders.h"

#include "engine/core/Error.h"

#include <GLES2/gl2.h>

namespace {

// A program of two textures is made with TWO_TEXTURES defined: only those read the slot, which would be one more
// value to interpolate at every pixel of the others.
constexpr const char* kTwoTextures = "#define TWO_TEXTURES\n";

constexpr const char* kVertexSource = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aTint;
attribute vec4 aEffect;
varying vec2 uv;
varying vec4 tint;
varying vec4 effect;
#ifdef TWO_TEXTURES
attribute float aSlot;
varying float slot;
#endif
void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    uv = aUv;
    tint = aTint;
    effect = aEffect;
#ifdef TWO_TEXTURES
    slot = aSlot;
#endif
})";

constexpr const char* kFragmentHead = R"(
precision highp float;
uniform sampler2D picture;
uniform vec3 settings;
varying vec2 uv;
varying vec4 tint;
varying vec4 effect;
#ifdef TWO_TEXTURES
uniform sampler2D second;
varying float slot;
#endif
void main() {
#ifdef TWO_TEXTURES
    vec4 texel = slot < 0.5 ? texture2D(picture, uv) : texture2D(second, uv);
#else
    vec4 texel = texture2D(picture, uv);
#endif
)";

// In the order of Shader.
constexpr const char* kFragmentBodies[] = {
    "gl_FragColor = texel * tint;",

    R"(vec3 grey = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
    gl_FragColor = vec4(mix(texel.rgb, grey, effect.a) * tint.rgb + effect.rgb * texel.a, texel.a * tint.a);)",

    "gl_FragColor = texel * tint * clamp((distance(gl_FragCoord.xy, settings.xy) - settings.z) * 0.25, 0.0, 1.0);",

    // The picture burns away along the contours of a wavy field, with a glowing edge.
    R"(vec2 p = gl_FragCoord.xy / (settings.y * 46.0);
    float field = 0.5 + 0.2 * sin(p.x + 1.7 * sin(p.y * 0.83)) + 0.2 * sin(p.y * 1.21 + 1.9 * sin(p.x * 0.67))
                + 0.05 * sin(p.x * 4.3 + p.y * 2.9) + 0.05 * sin(p.y * 5.1 - p.x * 3.3);
    float left = field + 0.1 - settings.x * 1.1;
    vec3 burnt = mix(vec3(1.0, 0.62, 0.16) * texel.a, texel.rgb, clamp(left * 10.0, 0.0, 1.0));
    gl_FragColor = vec4(burnt, texel.a) * tint * clamp(left * 60.0, 0.0, 1.0);)",

    "if (texel.a < 0.5) discard; gl_FragColor = vec4(0.0);",
};

void Attach(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // The result is not looked at here: a shader that fails to compile makes the link fail, and
    // Link throws.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks it for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

GLuint Link(const char* fragmentBody, bool isMixed)
{
    const GLuint program = glCreateProgram();
    const std::string defined = isMixed ? kTwoTextures : "";
    Attach(program, GL_VERTEX_SHADER, defined + kVertexSource);
    Attach(program, GL_FRAGMENT_SHADER, defined + kFragmentHead + fragmentBody + "}");
    GLuint location = 0;
    // Locations 0 to 4 take effect only at the next link, so they are bound before it. Binding
    // aSlot does no harm in a program that lacks it.
    for (const char* attribute : {"aPosition", "aUv", "aTint", "aEffect", "aSlot"})
        glBindAttribLocation(program, location++, attribute);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        char reason[256] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw Error(std::string("the graphics driver refuses a shader: ") + reason);
    }
    return program;
}

} // namespace

Shaders::Shaders()
{
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const GLuint id = Link(kFragmentBodies[i], false);
        programs[i] = {id, glGetUniformLocation(id, "settings")};
    }
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        const GLuint id = Link(kFragmentBodies[i], true);
        mixed[i] = {id, glGetUniformLocation(id, "settings")};
        // glUniform1i writes to the program in use, so this one must be current first. The sampler
        // named picture keeps its initial value, unit 0.
        glUseProgram(id);
        glUniform1i(glGetUniformLocation(id, "second"), 1);
    }
}

void Shaders::Use(Shader shader, const Settings& settings, bool isMixed) const
{
    // A shader with no mixed program throws std::out_of_range here: Mask is 4, and mixed holds
    // two.
    const Program& program = isMixed ? mixed.at(static_cast<std::size_t>(shader)) : programs[static_cast<int>(shader)];
    glUseProgram(program.id);
    // A body that ignores the settings may have location -1, which OpenGL skips silently.
    // CircleHole fades in over four pixels outside the radius: 2 pixels out gives 2 * 0.25 = 0.5.
    // In Dissolve the field lies between 0 and 1, so progress 0 leaves at least 0.1 and the
    // picture whole, and progress 1 leaves at most 0 and nothing of it.
    glUniform3fv(program.settings, 1, settings.data());
}
