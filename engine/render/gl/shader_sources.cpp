#include "engine/render/gl/shader_sources.h"

// Colours stay as they appear on screen throughout: shading them directly keeps pastels bright and costs the least.
// Every shader writes premultiplied alpha, with an alpha of zero for additive light.
namespace recess::gl {
namespace {

constexpr std::string_view kSharedVertex = R"(
float FogAt(vec3 position) {
    return (dot(uAhead, vec4(position, 1.0)) - uFog.x) * uFog.y;
}
)";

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

constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 aEmissionAndGloss;
layout(location = 5) in vec4 aTraits;
centroid out vec4 vTint;
out vec4 vNormalAndFog;
out vec4 vEyeAndAhead;
out vec3 vInShadowMap;
out vec2 vUv;
flat out vec4 vEmissionAndGloss;
flat out vec4 vTraits;

void main() {
    vec3 normal = aNormal * inversesqrt(max(dot(aNormal, aNormal), 1e-20));
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vTint = aTint;
    vNormalAndFog = vec4(normal, FogAt(aPosition) * aTraits.y);
    vEyeAndAhead = vec4(uEye.xyz - aPosition * uEye.w, dot(uAhead, vec4(aPosition, 1.0)));
    // Looking the shadow up a little off the surface, on its sunny side, keeps thin sheets from shading themselves.
    vec3 lift = normal * (dot(normal, uTowardsSun.xyz) < -0.3 ? -1.0 : 1.0) + uTowardsSun.xyz * 0.5;
    vInShadowMap = (uSunViewProjection * vec4(aPosition + lift * uShadow.z * 1.3, 1.0)).xyz * 0.5 + 0.5;
    vUv = aUv;
    vEmissionAndGloss = aEmissionAndGloss;
    vTraits = aTraits;
}
)";

constexpr std::string_view kSurfaceFragment = R"(
centroid in vec4 vTint;
in vec4 vNormalAndFog;
in vec4 vEyeAndAhead;
in vec3 vInShadowMap;
in vec2 vUv;
flat in vec4 vEmissionAndGloss;
flat in vec4 vTraits;
uniform highp sampler2DShadow uShadowMap;

float Sunlit() {
#if SHADOWED
    vec3 near = vec3(0.9, 0.4, 0.0) * uShadow.w, far = vec3(-0.4, 0.9, 0.0) * uShadow.w;
    float lit = 0.25 * (texture(uShadowMap, vInShadowMap + near) + texture(uShadowMap, vInShadowMap - near) +
                        texture(uShadowMap, vInShadowMap + far) + texture(uShadowMap, vInShadowMap - far));
    vec3 fromMiddle = abs(vInShadowMap - 0.5);
    float inMap = step(max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z)), 0.5);
    float inReach = clamp((1.0 - vEyeAndAhead.w / uShadow.y) * 6.0, 0.0, 1.0);
    return 1.0 - (1.0 - lit) * uShadow.x * vTraits.z * inMap * inReach;
#else
    return 1.0;
#endif
}

vec3 Shade(vec3 base) {
    vec3 normal = vNormalAndFog.xyz * inversesqrt(max(dot(vNormalAndFog.xyz, vNormalAndFog.xyz), 1e-8));
    if (!gl_FrontFacing) normal = -normal;
    vec3 eye = normalize(vEyeAndAhead.xyz);
    float facing = dot(normal, uTowardsSun.xyz);
    float sun = smoothstep(-0.15, 1.0, facing * (1.25 - 0.25 * abs(facing))) * Sunlit();
    vec3 ambient = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5);
    // Shade deepens a colour instead of greying it, like light that has bounced inside a toy.
    float brightest = max(base.r, max(base.g, base.b));
    vec3 deep = base * mix(vec3(1.0), base / max(brightest, 0.01), 0.3);
    // Sides that face the viewer are a little lighter, which keeps shapes readable in the shade.
    float edge = 1.0 - clamp(dot(normal, eye), 0.0, 1.0);
    vec3 color = mix(deep * ambient * (1.1 - 0.14 * edge), base * uSunLight.rgb, sun);

    float gloss = vEmissionAndGloss.a;
    float mirror = max(dot(normal, normalize(eye + uTowardsSun.xyz)), 0.0);
    float highlight = mirror / (60.0 - 59.0 * mirror);
    float rim = edge * edge * edge * (1.0 - normal.y * normal.y);
    vec3 sheen = uSunLight.rgb * (highlight * sun * gloss * 1.1) + uSkyLight.rgb * rim * (0.2 + 0.4 * gloss);
    return color + sheen * max(1.0 - color, 0.0);
}

void main() {
    vec4 base = vTint;
#if TEXTURES
    vec4 texel = texture(uPicture0, vUv);
    base *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    vec3 color = min(mix(base.rgb, Shade(base.rgb), vTraits.x) + vEmissionAndGloss.rgb, 1.0);
    oColor = Finish(vec4(color * base.a, base.a), vNormalAndFog.w, vTraits.w);
}
)";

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
        case Shader::Sky: return {kWholePictureVertex, kSkyFragment};
        case Shader::Blur: return {kWholePictureVertex, kBlurFragment};
        case Shader::Stretch: break;
    }
    return {kWholePictureVertex, kStretchFragment};
}

}
