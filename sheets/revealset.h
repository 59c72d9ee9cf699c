#pragma once

#include "drawings/sheetdata.h"

#include <cstdint>

namespace tessavue {

// Which of a sheet's four groups have been revealed. A reveal only ever adds.
class RevealSet {
public:
    constexpr RevealSet() = default;
    static constexpr RevealSet all() { return RevealSet(0xF); }

    constexpr bool contains(RevealGroup g) const { return m_bits & bit(g); }
    constexpr void insert(RevealGroup g) { m_bits |= bit(g); }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr bool operator==(const RevealSet&) const = default;

private:
    constexpr explicit RevealSet(std::uint8_t bits) : m_bits(bits) {}
    static constexpr std::uint8_t bit(RevealGroup g) { return std::uint8_t(1u << unsigned(g)); }
    std::uint8_t m_bits = 0;
};

}  // namespace tessavue
