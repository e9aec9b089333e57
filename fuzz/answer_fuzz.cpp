// Any bytes as a text for the numeric value, as an answer for each line input
// item, and as keys typed into line input on the screen: a value or a refusal,
// never a run-time error, a crash, a hang or undefined behaviour.
#include "platform/host.h"
#include "platform/virtual_display.h"
#include "services/keyboard.h"
#include "services/line_input.h"
#include "services/number_text.h"
#include "services/numeric_value.h"
#include "services/runtime_error.h"
#include "services/screen.h"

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

// Serves the bytes as key codes, then ends the run.
class ByteHost : public platform::Host {
  public:
    explicit ByteHost(std::string_view keys) : m_keys(keys) {}

    std::optional<std::uint8_t> poll_key_code() override {
        ++m_clock_ms;
        if (m_next == m_keys.size())
            throw KeysRunOut{};
        return static_cast<std::uint8_t>(m_keys[m_next++]);
    }
    std::int64_t milliseconds() override { return m_clock_ms; }

  private:
    std::string_view m_keys;
    std::size_t m_next = 0;
    std::int64_t m_clock_ms = 0;
};

void check_conversions(std::string_view text) {
    const float value = services::numeric_value(text);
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
    const float written = services::numeric_value(services::number_text(value));
    require(services::numeric_value(services::number_text(written)) == written);
}

void type_into_line_input(std::string_view bytes) {
    if (bytes.size() < 3)
        return;
    static platform::VirtualDisplay display;
    display.clear();
    services::Screen screen(display);
    screen.locate(1 + static_cast<std::uint8_t>(bytes[0]) % 25,
                  1 + static_cast<std::uint8_t>(bytes[1]) % 80);
    const auto kind = static_cast<std::uint8_t>(bytes[2]) % 3;
    ByteHost host(bytes.substr(3));
    services::Keyboard keyboard(host);
    const auto form = kind == 0 ? services::PromptForm::Plain : services::PromptForm::Question;
    try {
        if (kind == 0)
            services::line_input_text(screen, keyboard, "ENTER DAY (DA) ", form);
        else if (kind == 1)
            services::line_input_single(screen, keyboard, "MILES RUN ", form);
        else
            services::line_input_integer(screen, keyboard, "SECONDS ", form);
    } catch (const KeysRunOut&) {
    } catch (const services::RuntimeError&) {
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
