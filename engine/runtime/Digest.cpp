/*
 * Feeds the active objects and then the stored settings through one running hash, and prints the
 * result at intervals. The hash depends on order, so reordering the fields fed to it changes the
 * digests. DigestPrinter is a frame tap for as long as it lives, so the runtime must outlive it.
 */
#include "engine/runtime/Digest.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Runtime.h"

#include <cstdio>

namespace engine {

uint64_t StateDigest(Engine& engine, const PrefsStore& prefs) {
    Fnv1a64 h;
    h.Text(engine.activeSceneName());
    for (GameObject* o : engine.AllObjects()) {
        if (!o->activeInHierarchy()) continue;
        const Transform& t = o->transform();
        h.Text(t.Path());
        const Vector3 p = t.localPosition(), s = t.localScale();
        const Quaternion q = t.localRotation();
        for (float f : {p.x, p.y, p.z, q.w, q.x, q.y, q.z, s.x, s.y, s.z}) h.Float(f);
    }
    for (const auto& [key, value] : prefs.All()) {
        h.Text(key);
        // The type goes in first: an int 0 and a float 0 have the same 32 bits and would otherwise
        // hash alike.
        h.Byte(static_cast<uint8_t>(value.index()));
        if (const auto* i = std::get_if<int32_t>(&value))
            h.U32(static_cast<uint32_t>(*i));
        else if (const auto* f = std::get_if<float>(&value))
            h.Float(*f);
        else
            h.Text(std::get<std::string>(value));
    }
    return h.value();
}

std::string DigestLine(uint64_t frame, uint64_t digest) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    return "digest " + std::to_string(frame) + " " + hex;
}

DigestPrinter::DigestPrinter(Runtime& runtime, uint64_t every, std::ostream& out)
    : runtime_(runtime), every_(every), out_(out) {
    runtime.AddFrameTap(*this);
}

DigestPrinter::~DigestPrinter() {
    runtime_.RemoveFrameTap(*this);
}

void DigestPrinter::AfterFrame() {
    // every_ is a divisor and must not be 0; with 60, lines follow frames 60, 120 and so on.
    if (++frames_ % every_ != 0) return;
    out_ << DigestLine(frames_, StateDigest(runtime_.engine(), runtime_.prefs())) << std::endl;
}

}  // namespace engine
