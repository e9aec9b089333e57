// Any bytes as a text for the numeric value, as an answer for each line input
// item, and as keys typed into line input on the screen: a value or a refusal,
// never a run-time error, a crash, a hang or undefined behaviour.
#include "../tests/test_host.h"
#include "app/composition.h"
#include "numbers/number_text.h"
#include "numbers/numeric_value.h"
#include "numbers/runtime_error.h"
#include "platform/virtual_display.h"
#include "services/line_input.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

namespace {

using namespace sm;

void require(bool condition) {
    if (!condition)
        std::abort();
}

struct KeysRunOut {};

void check_conversions(std::string_view text) {
    const float value = numbers::numeric_value(text);
    require(std::isfinite(value));

    const auto single = services::convert_single_answer(text);
    if (const float* accepted = std::get_if<float>(&single))
        require(*accepted == value);
    const auto integer = services::convert_integer_answer(text);
    if (const std::int16_t* accepted = std::get_if<std::int16_t>(&integer)) {
        require(std::holds_alternative<float>(single) ||
                std::get<services::Refusal>(single) == services::Refusal::Overflow);
        require(std::fabs(*accepted - static_cast<double>(value)) <= 0.5 + std::fabs(value) * 1e-7);
    }
    services::convert_text_answer(text);

    // A number text read back gives a value whose number text reads back as itself.
    const float written = numbers::numeric_value(numbers::number_text(value));
    require(numbers::numeric_value(numbers::number_text(written)) == written);
}

void type_into_line_input(std::string_view bytes) {
    if (bytes.size() < 3)
        return;
    platform::VirtualDisplay display;
    tests::TestHost host;
    host.type(bytes.substr(3));
    host.on_empty_poll = [] { throw KeysRunOut{}; };
    platform::MouseDriver driver(platform::DriverState::NotInstalled, 0, 0);
    app::ProgramParts parts({display, host, driver});
    services::Screen& screen = parts.screen();
    services::Keyboard& keyboard = parts.keyboard();
    screen.locate(1 + static_cast<std::uint8_t>(bytes[0]) % 25,
                  1 + static_cast<std::uint8_t>(bytes[1]) % 80);
    const auto kind = static_cast<std::uint8_t>(bytes[2]) % 3;
    const auto form = kind == 0 ? services::PromptForm::Plain : services::PromptForm::Question;
    try {
        if (kind == 0)
            services::line_input_text(screen, keyboard, "ENTER DAY (DA) ", form);
        else if (kind == 1)
            services::line_input_single(screen, keyboard, "MILES RUN ", form);
        else
            services::line_input_integer(screen, keyboard, "SECONDS ", form);
    } catch (const KeysRunOut&) {
    } catch (const numbers::RuntimeError&) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check_conversions(bytes);
    type_into_line_input(bytes);
    return 0;
}
