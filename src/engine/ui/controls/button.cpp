/*
 * Takes the click binding once and uses it twice, as the event and as the name of its first
 * operation.
 */
#include "engine/ui/controls/button.h"

#include "engine/base/log.h"
#include "engine/resources/fields.h"

namespace qb {
namespace {

// "Shop:Open(3)" gives "Open". Without a colon, `npos + 1` wraps to 0 and the whole name stays.
std::string FirstOperationOf(const Value& calls) {
    if (calls.IsList()) return calls.Count() > 0 ? FirstOperationOf(calls[0]) : "";
    const std::string call = calls.Text().substr(0, calls.Text().find('('));
    return call.substr(call.find(':') + 1);
}

}  // namespace

void Button::Describe(Fields& fields) {
    if (const std::optional<Value> calls = fields.Take("onClick")) {
        Read(*calls, onClick);
        firstOperation = FirstOperationOf(*calls);
    }
    Selectable::Describe(fields);
}

void Button::OnClick() {
    LogInfo("Pressed {}", Object().Path());
    onClick.Raise();
}

}  // namespace qb
