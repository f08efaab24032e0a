#include "sound_baker/score/record.h"

#include <fstream>

namespace qb::sound {

Json LoadJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot be read");
    return Json::parse(stream);
}

Record::Record(const Json& json) : json(json) {
    if (!json.is_object()) throw std::runtime_error("expected a record");
}

void Record::RejectUnknown() const {
    for (const auto& field : json.items()) {
        if (!known.contains(field.key())) throw std::runtime_error("unknown field \"" + field.key() + "\"");
    }
}

}  // namespace qb::sound
