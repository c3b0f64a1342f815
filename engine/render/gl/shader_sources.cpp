/*
 * Holds the GLSL text of the renderer as string literals and hands out a vertex and fragment pair
 * for each kind of shader. SharedSource gives the text that has to stand ahead of a pair, since
 * the bodies call its FogAt, SkyHere and Finish. The uniforms that are used without a declaration
 * here, and the switches ROUND_CLIP, SHADOW_READS and TEXTURES, must be in place before that text.
 * The views point at literals, so they stay valid for the whole run.
 */
#include "engine/render/gl/shader_sources.h"

// Colours stay as they appear on screen throughout: shading them directly keeps pastels bright and costs the least.
// Every shader writes premultiplied alpha, with an alpha of zero for additive light.
namespace recess::gl {
namespace {

// Fog is depth along the view minus a start, times the inverse of a span: with uFog.x = 20 and
// uFog.y = 0.02, a depth of 45 gives 0.5. It is linear in position, so working it out at the
// vertices loses nothing. It may leave the range 0 to 1, which the smoothsteps in Finish absorb.
constexpr std::string_view kSharedVertex = R"(
float FogAt(vec3 position) {
    return (dot(uAhead, vec4(position, 1.0)) - uFog.x) * uFog.y;
}
)";

// Finish expects colour that is already multiplied by alpha, which is why the haze is scaled by
// the coverage before mixing. Additive light covers nothing, so it fades to black instead of
// turning into haze. The round clip measures pixels from a rounded box given by middle and half
// size: with a half width of 100 and a radius of 10, a pixel 100 from the middle gets 10 + 0.5 -
// 10 = 0.5.
constexpr std::string_view kSharedFragment = R"(
out vec4 oColor;
uniform sampler2D uPicture0, uPicture1, uPicture2;
uniform vec4 uClipBox, uClipRadius;

vec3 SkyHere() {
    return mix(uSkyBottom.rgb, uSkyTop.rgb, smoothstep(0.15, 1.1, gl_FragCoord.y * uFog.z));
}

vec4 Finish(vec4 color, float fog, float additive) {
    // Far things pale into the haze first, and only then melt into the sky behind them.
    vec3 air = mix(uSkyBottom.rgb, SkyHere(), smoothstep(0.3, 1.0, fog));
    float covers = color.a * (1.0 - additive);
    color = vec4(mix(color.rgb, air * covers, smoothstep(0.0, 0.75, fog)), covers);
#if ROUND_CLIP
    vec2 outside = abs(gl_FragCoord.xy - uClipBox.xy) - uClipBox.zw + uClipRadius.x;
    color *= clamp(uClipRadius.x + 0.5 - length(max(outside, 0.0)), 0.0, 1.0);
#endif
    return color;
}
)";

/// Light is worked out for each vertex, as seen along the camera's axis, so a flat face has one clean colour however
/// it is cut up. Only the cast shadow and the highlight need each pixel.
constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 aEmissionAndGloss;
layout(location = 5) in vec4 aTraits;
centroid out vec4 vShadedAndAlpha;
centroid out vec4 vSunnyAndFog;
out vec4 vOffMirrorAndGloss;
out vec4 vInShadowMapAndStrength;
out vec2 vUv;
flat out vec4 vEmissionAndAdditive;

void main() {
    vec3 normal = aNormal * inversesqrt(max(dot(aNormal, aNormal), 1e-20));
    vec3 base = aTint.rgb;
    float lit = aTraits.x, gloss = aEmissionAndGloss.a;
    float facing = dot(normal, uTowardsSun.xyz);
    float sun = smoothstep(-0.15, 1.0, facing * (1.25 - 0.25 * abs(facing)));
    float edge = 1.0 - clamp(dot(normal, -uAhead.xyz), 0.0, 1.0);

    // Shade deepens a colour instead of greying it, like light that has bounced inside a toy.
    vec3 deep = base * mix(vec3(1.0), base / max(max(base.r, base.g), max(base.b, 0.01)), 0.35);
    // Sides that face the viewer are a little lighter, which keeps shapes readable in the shade.
    vec3 shaded = deep * mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) * (1.12 - 0.14 * edge);
    vec3 sunny = mix(shaded, base * uSunLight.rgb, sun);
    vec3 rim = uSkyLight.rgb * edge * edge * edge * (1.0 - normal.y * normal.y) * (0.16 + 0.3 * gloss);

    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vShadedAndAlpha = vec4(mix(base, mix(shaded, vec3(1.0), rim), lit), aTint.a);
    vSunnyAndFog = vec4(mix(base, mix(sunny, vec3(1.0), rim), lit), FogAt(aPosition) * aTraits.y);
    vec3 mirror = normalize(normalize(uEye.xyz - aPosition * uEye.w) + uTowardsSun.xyz * 0.999);
    vOffMirrorAndGloss = vec4((normal - mirror) * 3.2, gloss * sun * lit * 1.3);

    // Looking the shadow up a little off the surface, on its sunny side, keeps thin sheets from shading themselves.
    vec3 lift = (normal * (facing < -0.3 ? -1.0 : 1.0) + uTowardsSun.xyz * 0.5) * uShadow.z * 1.3;
    vec3 inShadowMap = (uSunViewProjection * vec4(aPosition + lift, 1.0)).xyz * 0.5 + 0.5;
    float inReach = (1.0 - dot(uAhead, vec4(aPosition, 1.0)) * uShadow.y) * 6.0;
    vInShadowMapAndStrength = vec4(inShadowMap, inReach * aTraits.z);
    vUv = aUv;
    vEmissionAndAdditive = vec4(aEmissionAndGloss.rgb, aTraits.w);
}
)";

// Shadow returns the share of sunlight taken away, and a point outside the map counts as lit. With
// four reads, a lit share of 0.75 and a strength of 0.6 darken by 0.15. The texel is divided by
// its alpha because the tint and highlight work on plain colour; alpha goes back in once, after
// the glow is added and capped at one. The floor of 0.004 avoids dividing by zero.
constexpr std::string_view kSurfaceFragment = R"(
centroid in vec4 vShadedAndAlpha;
centroid in vec4 vSunnyAndFog;
in vec4 vOffMirrorAndGloss;
in vec4 vInShadowMapAndStrength;
in vec2 vUv;
flat in vec4 vEmissionAndAdditive;
uniform highp sampler2DShadow uShadowMap;

float Shadow() {
#if SHADOW_READS
    vec3 at = vInShadowMapAndStrength.xyz;
#if SHADOW_READS == 1
    float lit = texture(uShadowMap, at);
#else
    vec3 one = vec3(0.9, 0.4, 0.0) * uShadow.w, other = vec3(-0.4, 0.9, 0.0) * uShadow.w;
    float lit = 0.25 * (texture(uShadowMap, at + one) + texture(uShadowMap, at - one) +
                        texture(uShadowMap, at + other) + texture(uShadowMap, at - other));
#endif
    vec3 fromMiddle = abs(at - 0.5);
    float inMap = step(max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z)), 0.5);
    return (1.0 - lit) * uShadow.x * inMap * clamp(vInShadowMapAndStrength.w, 0.0, 1.0);
#else
    return 0.0;
#endif
}

void main() {
    float shadow = Shadow();
    vec4 color = vec4(mix(vSunnyAndFog.rgb, vShadedAndAlpha.rgb, shadow), vShadedAndAlpha.a);
#if TEXTURES
    vec4 texel = texture(uPicture0, vUv);
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    float spot = max(1.0 - dot(vOffMirrorAndGloss.xyz, vOffMirrorAndGloss.xyz), 0.0);
    color.rgb = mix(color.rgb, vec3(1.0), spot * spot * vOffMirrorAndGloss.w * (1.0 - shadow));
    color.rgb = min(color.rgb + vEmissionAndAdditive.rgb, 1.0) * color.a;
    oColor = Finish(color, vSunnyAndFog.w, vEmissionAndAdditive.w);
}
)";

// Flat outputs come from a single vertex of each triangle, so its corners should agree on field,
// outline and traits. Multiplying by 255 turns a byte read as a fraction back into a picture slot,
// so 2/255 becomes 2. The outline gets its alpha multiplied in here, the tint only after
// interpolation.
constexpr std::string_view kBrushVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec3 aField;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 aOutline;
layout(location = 5) in vec4 aTraits;
out vec4 vTint;
out vec3 vUvAndFog;
flat out vec3 vField;
flat out vec4 vOutline;
flat out vec4 vTraits;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vTint = aTint;
    vUvAndFog = vec3(aUv, FogAt(aPosition) * aTraits.y);
    vField = aField;
    vOutline = vec4(aOutline.rgb * aOutline.a, aOutline.a);
    vTraits = vec4(aTraits.x * 255.0, aTraits.yzw);
}
)";

// Slot 0 keeps a white texel, and each later step overrides the one before, so slot 2 ends on
// uPicture1. Mixing instead of branching keeps the texture derivatives defined. Ink treats red as
// a distance field with its edge at 0.5, moved by vField.z and widened by vField.x for an outline:
// a field of 0.45 with a widening of 0.1 lies outside the fill but inside the outline. The floor
// of 0.002 keeps the smoothstep edges apart where the field is level.
constexpr std::string_view kBrushFragment = R"(
in vec4 vTint;
in vec3 vUvAndFog;
flat in vec3 vField;
flat in vec4 vOutline;
flat in vec4 vTraits;

vec4 Ink(vec4 tint, float field) {
    float pixel = max(length(vec2(dFdx(field), dFdy(field))) * 0.7, 0.002);
    float inside = field - 0.5 + vField.z;
    float soft = pixel + vField.y;
    float outer = smoothstep(-soft, soft, inside + vField.x);
    return vField.x > 0.0 ? mix(vOutline, tint, smoothstep(-pixel, pixel, inside)) * outer : tint * outer;
}

void main() {
    vec4 color = clamp(vTint, 0.0, 1.0);
    color.rgb *= color.a;
#if TEXTURES
    vec4 texel = vec4(1.0);
    texel = mix(texel, texture(uPicture0, vUvAndFog.xy), step(0.5, vTraits.x));
#if TEXTURES > 1
    texel = mix(texel, texture(uPicture1, vUvAndFog.xy), step(1.5, vTraits.x));
#endif
#if TEXTURES > 2
    texel = mix(texel, texture(uPicture2, vUvAndFog.xy), step(2.5, vTraits.x));
#endif
    color = mix(color * texel, Ink(color, texel.r), vTraits.z);
#endif
    oColor = Finish(color, vUvAndFog.z, vTraits.w);
}
)";

// Uses the same matrix as the lookup in the surface shader, so that the stored and compared depths
// agree.
constexpr std::string_view kCasterVertex = R"(
layout(location = 0) in vec3 aPosition;

void main() {
    gl_Position = uSunViewProjection * vec4(aPosition, 1.0);
}
)";

/// One triangle over the whole picture, at the far plane.
constexpr std::string_view kWholePictureVertex = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Shares SkyHere with Finish, so a thing at full fog takes exactly the colour of the sky behind
// it.
constexpr std::string_view kSkyFragment = R"(
void main() {
    oColor = vec4(SkyHere(), 1.0);
}
)";

/// A bell curve of nine steps along one direction, in five filtered reads.
constexpr std::string_view kBlurFragment = R"(
in vec2 vUv;
uniform vec4 uStep;

vec4 Pair(float steps) {
    return texture(uPicture0, vUv + uStep.xy * steps) + texture(uPicture0, vUv - uStep.xy * steps);
}

void main() {
    oColor = texture(uPicture0, vUv) * 0.227027 + Pair(1.384615) * 0.316216 + Pair(3.230769) * 0.070270;
}
)";

// Copies the texel as it is, so premultiplied colour stays premultiplied.
constexpr std::string_view kStretchFragment = R"(
in vec2 vUv;

void main() {
    oColor = texture(uPicture0, vUv);
}
)";

}

ShaderSource SharedSource() {
    return {kSharedVertex, kSharedFragment};
}

ShaderSource SourceOf(Shader shader) {
    switch (shader) {
        case Shader::Surface: return {kSurfaceVertex, kSurfaceFragment};
        case Shader::Brush: return {kBrushVertex, kBrushFragment};
        case Shader::ShadowCaster: return {kCasterVertex, "void main() {}"};
        // This vertex shader reads no attributes: vertex numbers 0, 1 and 2 give the corners (-1,
        // -1), (3, -1) and (-1, 3), which cover the whole picture.
        case Shader::Sky: return {kWholePictureVertex, kSkyFragment};
        // One draw blurs along uStep only, so a round blur takes a second draw across it. The
        // reads fall between texels and need linear filtering; the weights add up to one, which
        // keeps the brightness.
        case Shader::Blur: return {kWholePictureVertex, kBlurFragment};
        case Shader::Stretch: break;
    }
    return {kWholePictureVertex, kStretchFragment};
}

}
