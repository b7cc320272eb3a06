/*
 * Formats a host call for the log by joining its arguments with commas, integers as digits and
 * texts as the excerpt the log makes of them.
 */
#include "engine/host/HostCall.h"

#include "engine/core/Log.h"

namespace engine {

std::string Describe(const HostCall& call) {
    std::string out = call.method + "(";
    for (size_t i = 0; i < call.args.size(); ++i) {
        if (i) out += ", ";
        if (const auto* n = std::get_if<int32_t>(&call.args[i]))
            out += std::to_string(*n);
        else
            out += log::Excerpt(std::get<std::string>(call.args[i]));
    }
    return out + ")";
}

}  // namespace engine
