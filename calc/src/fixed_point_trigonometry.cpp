// Sine and cosine in integers, for the angles the program meets. The argument is reduced by
// quarter turns, x = (n + f) pi/2 with |f| <= 1/2, using 256 bits of 2/pi. Then f pi/2 is the
// nearest step j pi/128 of the table below plus a rest d, |d| <= pi/256, whose sine and cosine
// come from short Taylor series in fixed point of 128 bits; the angle sum joins the two in
// 256 bits. At least 122 bits of the result are right before its one rounding.
#include <array>
#include <bit>
#include <cstdint>

#include "extended_parts.h"
#include "trigonometry_evaluations.h"
#include "uint128.h"

namespace motrel::trigonometry {

const std::array<SineAndCosine, 32> steps = {{
    {{0x0648557DE8D99F7E, 0x4E29CF6E5FED0679}, {0xFFEC4304266865D9, 0x5657552366961732}},  // 1
    {{0x0C8FB2F886EC09F3, 0x76A17954B2B7C517}, {0xFFB10F1BCB6BEF1D, 0x421E8EDAAF59453E}},  // 2
    {{0x12D52092CE19F5CC, 0xBEEEAE8129A786B9}, {0xFF4E6D680C41D0A9, 0x0F668633F1AB858A}},  // 3
    {{0x1917A6BC29B42BE1, 0xD8E72D912977EE71}, {0xFEC46D1E89292CF0, 0x41390EFDC726E9EF}},  // 4
    {{0x1F564E56A9730E34, 0x4E08E535CADAF147}, {0xFE1323870CFE9A3D, 0x90CD1D959DB674EF}},  // 5
    {{0x259020DD1CC27444, 0xC002A2684781F080}, {0xFD3AABF84528B50B, 0xEAE6BD951C1DABBE}},  // 6
    {{0x2BC42889167F8CA9, 0x8FFBBCEED62C7C43}, {0xFC3B27D38A5D49AB, 0x256778FFCB5C1769}},  // 7
    {{0x31F17078D34C156C, 0x9732300393F33614}, {0xFB14BE7FBAE58156, 0x2172A361FD2A722F}},  // 8
    {{0x381704D4FC9EC5F9, 0x43AF186B79B2A0F3}, {0xF9C79D63272C4628, 0x4504AE08D19B2980}},  // 9
    {{0x3E33F2F642BE355E, 0x90887712E9DC9663}, {0xF853F7DC9186B952, 0xC7ADC6B4988891BB}},  // 10
    {{0x4447498AC7D9DD82, 0x4C20AB7AA99A2183}, {0xF6BA073B424B19E8, 0x2C791F59CC1FFC23}},  // 11
    {{0x4A5018BB567C16A2, 0xD725D3B9ED35FBAA}, {0xF4FA0AB6316ED2EC, 0x163C5C7F03B718C5}},  // 12
    {{0x504D72505D98050C, 0x97C4AFA25181E605}, {0xF314476247088F74, 0xA5486BDC455D56A2}},  // 13
    {{0x563E69D6AC7F73F8, 0x408FCA9CC277FC1F}, {0xF1090827B43725FD, 0x67127DB35B287316}},  // 14
    {{0x5C2214C3E9167ABB, 0x4E61F79B3A36F1DC}, {0xEED89DB66611E307, 0x86F8C20FB664B01B}},  // 15
    {{0x61F78A9ABAA58B46, 0x98916152CF7EEE1C}, {0xEC835E79946A3145, 0x7E610231AC1D6181}},  // 16
    {{0x67BDE50EA3B628B6, 0xD409485EDD56B172}, {0xEA09A68A6E49CD62, 0x15AD45B4A1B5E823}},  // 17
    {{0x6D744027857300AD, 0x9B165CBA0C171818}, {0xE76BD7A1E63B9786, 0x125129529D48A92F}},  // 18
    {{0x7319BA64C711785A, 0x1439670DFE3D68E6}, {0xE4AA5909A08FA7B4, 0x122785AE67F5515D}},  // 19
    {{0x78AD74E01BD8EC78, 0x362474F1A105878F}, {0xE1C5978C05ED8691, 0xF4E8A8372F8C5810}},  // 20
    {{0x7E2E936FE26AE7ED, 0x13E03E4889485C69}, {0xDEBE05637CA94CFB, 0x4B19AA71FEC3AE6D}},  // 21
    {{0x839C3CC917FF6CB4, 0xBFD79717F2880ABF}, {0xDB941A28CB71EC87, 0x2C19B63253DA43FC}},  // 22
    {{0x88F59AA0DA591421, 0xB892CA8361D8C84C}, {0xD84852C0A80FFCDB, 0x24B9FE00663574A4}},  // 23
    {{0x8E39D9CD73464364, 0xBBA4CFECBFF54867}, {0xD4DB3148750D1819, 0xF630E8B6DAC83E69}},  // 24
    {{0x93682A66E896F544, 0xB17821911E71C16E}, {0xD14D3D02313C0EED, 0x744FEA20E8ABEF92}},  // 25
    {{0x987FBFE70B81A708, 0x19CEC845AC87A5C6}, {0xCD9F023F9C3A059E, 0x23AF31DB7179A4AA}},  // 26
    {{0x9D7FD1490285C9E3, 0xE25E39549638AE68}, {0xC9D1124C931FDA7A, 0x8335241BE1693225}},  // 27
    {{0xA267992848EEB0C0, 0x3B5167EE359A234E}, {0xC5E40358A8BA05A7, 0x43DA25D99267326B}},  // 28
    {{0xA73655DF1F2F489E, 0x149F6E75993468A3}, {0xC1D8705FFCBB6E90, 0xBDF0715CB8B20BD7}},  // 29
    {{0xABEB49A46764FD15, 0x1BECDA8089C1A94C}, {0xBDAEF913557D76F0, 0xAC85320F528D6D5D}},  // 30
    {{0xB085BAA8E966F6DA, 0xE4CAD00D5C94BCD2}, {0xB96841BF7FFCB21A, 0x9DE1E3B22B8BF4DB}},  // 31
    {{0xB504F333F9DE6484, 0x597D89B3754ABE9F}, {0xB504F333F9DE6484, 0x597D89B3754ABE9F}},  // 32
}};

namespace {

constexpr int lowestExponent = -20;
constexpr int exponentLimit = 10;

// Unsigned integers of n limbs of 64 bits, the least significant first.
template <std::size_t n>
using Limbs = std::array<std::uint64_t, n>;

// The 64 bits of `value` from bit `position` (>= 0) up; bits beyond the top read as 0.
template <std::size_t n>
std::uint64_t bitsAt(const Limbs<n>& value, int position) {
    const auto limb = static_cast<std::size_t>(position / 64);
    const int shift = position % 64;
    const std::uint64_t low = limb < n ? value[limb] : 0;
    if (shift == 0) return low;
    const std::uint64_t high = limb + 1 < n ? value[limb + 1] : 0;
    return (low >> shift) | (high << (64 - shift));
}

template <std::size_t n>
UInt128 bits128At(const Limbs<n>& value, int position) {
    return {bitsAt(value, position + 64), bitsAt(value, position)};
}

// The 256 bits of `value` from bit `position` up.
template <std::size_t n>
Limbs<4> bits256At(const Limbs<n>& value, int position) {
    return {bitsAt(value, position), bitsAt(value, position + 64), bitsAt(value, position + 128),
            bitsAt(value, position + 192)};
}

int leadingZeros(const Limbs<4>& value) {
    for (std::size_t i = value.size(); i-- > 0;) {
        if (value[i] != 0) return static_cast<int>(3 - i) * 64 + std::countl_zero(value[i]);
    }
    return 256;
}

// The 128 bits below the leading zeros.
UInt128 leading128(const Limbs<4>& value, int zeros) { return bits128At(value, 128 - zeros); }

void negate(Limbs<4>& value) {  // to 2^256 - value
    std::uint64_t borrow = 0;
    for (std::uint64_t& limb : value) {
        const std::uint64_t was = limb;
        limb = 0 - was - borrow;
        borrow = (was | borrow) != 0 ? 1 : 0;
    }
}

Limbs<4> sum(const Limbs<4>& a, const Limbs<4>& b) {
    Limbs<4> result{};
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const std::uint64_t partial = a[i] + carry;
        result[i] = partial + b[i];
        carry = (partial < carry || result[i] < partial) ? 1 : 0;
    }
    return result;
}

Limbs<4> difference(const Limbs<4>& a, const Limbs<4>& b) {  // a >= b
    Limbs<4> result{};
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const std::uint64_t partial = a[i] - borrow;
        result[i] = partial - b[i];
        borrow = (a[i] < borrow || partial < b[i]) ? 1 : 0;
    }
    return result;
}

// a * b, all 256 bits.
Limbs<4> product(UInt128 a, UInt128 b) {
    const UInt128 highHigh = multiply(a.high, b.high);
    const UInt128 highLow = multiply(a.high, b.low);
    const UInt128 lowHigh = multiply(a.low, b.high);
    const UInt128 lowLow = multiply(a.low, b.low);
    const UInt128 middle = add(highLow, lowHigh);
    std::uint64_t carry = less(middle, highLow) ? 1 : 0;
    const UInt128 middleAndLow = add(middle, {0, lowLow.high});
    if (less(middleAndLow, middle)) ++carry;
    const UInt128 high = add(highHigh, {carry, middleAndLow.high});
    return {lowLow.low, middleAndLow.low, high.low, high.high};
}

// a * b / 2^128 less under 2: the product of two fractions in units of 2^-128, from the three
// partial products that reach those units.
UInt128 fractionProduct(UInt128 a, UInt128 b) {
    const UInt128 highLow = multiply(a.high, b.low);
    const UInt128 middle = add(highLow, multiply(a.low, b.high));
    const std::uint64_t carry = less(middle, highLow) ? 1 : 0;
    return add(multiply(a.high, b.high), {carry, middle.high});
}

// 2/pi, truncated to 256 bits. With |x| < 2^10 the reduced argument is then off by less than
// 2^-245 quarter turns, and no extended value in range lies closer than 2^-84 quarter turns to
// a multiple of pi/2 or of pi/128 (the continued fractions of 2/pi and 128/pi tell): over 160
// bits of it are right.
constexpr Limbs<4> twoOverPi = {0xFE5163ABDEBBC561, 0xDB6295993C439041, 0xFC2757D1F534DDC0,
                                0xA2F9836E4E441529};
constexpr UInt128 halfPi = {0xC90FDAA22168C234, 0xC4C6628B80DC1CD1};  // pi/2 * 2^127, rounded

// 2^128 / k!, rounded: long division in digits of 16 bits, each partial remainder times 2^16
// fitting 64 bits while k! < 2^48.
constexpr UInt128 inverseFactorial(int k) {
    std::uint64_t factorial = 1;
    for (int i = 2; i <= k; ++i) factorial *= static_cast<std::uint64_t>(i);
    std::uint64_t remainder = 1;  // 2^128: a 1 and eight zero digits
    UInt128 quotient;
    for (int digit = 0; digit < 8; ++digit) {
        const std::uint64_t partial = remainder << 16;
        quotient.high = (quotient.high << 16) | (quotient.low >> 48);
        quotient.low = (quotient.low << 16) | (partial / factorial);
        remainder = partial % factorial;
    }
    if (2 * remainder >= factorial && ++quotient.low == 0) ++quotient.high;
    return quotient;
}

// sin d = d (1 - z/3! + z^2/5! - ...) and cos d = 1 - z/2! + z^2/4! - ..., z = d^2. With
// |d| <= pi/256 the first term left out is below 2^-145.
using Terms = std::array<UInt128, 7>;
constexpr Terms sineTerms = {inverseFactorial(3), inverseFactorial(5),  inverseFactorial(7),
                             inverseFactorial(9), inverseFactorial(11), inverseFactorial(13),
                             inverseFactorial(15)};
constexpr Terms cosineTerms = {inverseFactorial(2), inverseFactorial(4),  inverseFactorial(6),
                               inverseFactorial(8), inverseFactorial(10), inverseFactorial(12),
                               inverseFactorial(14)};

// The series after its leading 1: z (t0 - z (t1 - z (t2 - ...))), each partial sum positive.
UInt128 seriesTail(UInt128 z, const Terms& terms) {
    UInt128 sum = terms.back();
    for (std::size_t k = terms.size() - 1; k-- > 0;) {
        sum = subtract(terms[k], fractionProduct(z, sum));
    }
    return fractionProduct(z, sum);
}

// |x| = (quadrant + f) pi/2 (the quadrant modulo 4) and |f| = step/64 + g, |g| <= 1/128;
// d = g pi/2 as a significand and a scale.
struct Reduced {
    unsigned quadrant;
    bool negativeRest;  // f < 0
    int step;
    bool beforeStep;  // g < 0
    UInt128 d;        // |d| = d * 2^-dScale, bit 127 set
    int dScale;
};

Reduced reduce(const Extended& x) {
    const extended_parts::Parts parts = extended_parts::partsOf(x);
    // |x| 2/pi 2^256 = significand * twoOverPi * 2^(exponent - 63): the product from bit
    // 63 - exponent up holds the fraction of a quarter turn, then the quarter turns.
    Limbs<5> quarterTurns{};
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < twoOverPi.size(); ++i) {
        const UInt128 partial = add(multiply(parts.significand, twoOverPi[i]), {0, carry});
        quarterTurns[i] = partial.low;
        carry = partial.high;
    }
    quarterTurns[4] = carry;
    const int point = 63 - parts.exponent;
    Reduced r{};
    r.quadrant = static_cast<unsigned>(bitsAt(quarterTurns, point + 256) & 3U);
    Limbs<4> rest = bits256At(quarterTurns, point);  // f * 2^256
    if ((rest[3] >> 63) != 0) {                      // to the nearest quarter turn
        ++r.quadrant;
        negate(rest);
        r.negativeRest = true;
    }
    // The nearest step, |f| * 64 rounded.
    const std::uint64_t step = (rest[3] + (std::uint64_t{1} << 57)) >> 58;
    r.step = static_cast<int>(step);
    rest[3] -= step << 58;  // g, in two's complement
    if ((rest[3] >> 63) != 0) {
        negate(rest);
        r.beforeStep = true;
    }
    // |g| = g * 2^(-128 - zeros); at least 2^-84, so the leading 128 bits lie within the 256.
    const int zeros = leadingZeros(rest);
    const Limbs<4> d = product(leading128(rest, zeros), halfPi);  // |d| = d * 2^(-255 - zeros)
    const int dZeros = leadingZeros(d);                           // 0 or 1
    r.d = leading128(d, dZeros);
    r.dScale = 127 + zeros + dZeros;
    return r;
}

Extended evaluate(const Extended& x, bool cosine) {
    const Reduced r = reduce(x);
    // sin |x| is sin r, cos r, -sin r, -cos r in quadrants 0 to 3 (r = f pi/2), cos |x| that of
    // the next quadrant.
    const unsigned phase = r.quadrant + (cosine ? 1U : 0U);
    const bool cosineOfRest = (phase & 1U) != 0;
    bool negative = (phase & 2U) != 0;
    if (!cosineOfRest && r.negativeRest) negative = !negative;
    if (!cosine && x.isNegative()) negative = !negative;

    // z = d^2 in units of 2^-128
    const UInt128 z = bits128At(product(r.d, r.d), 2 * r.dScale - 128);
    if (r.step == 0) {  // r = d: relative precision needs no table
        if (cosineOfRest) {
            const UInt128 tail = seriesTail(z, cosineTerms);
            if (isZero(tail)) return Extended(negative ? -1 : 1);  // 1 - d^2/2 rounds to 1
            // 1 - tail = (2^128 - tail) * 2^-128
            return extended_parts::rounded(negative, -1, add({~tail.high, ~tail.low}, {0, 1}),
                                           true);
        }
        const UInt128 sine = subtract(r.d, fractionProduct(r.d, seriesTail(z, sineTerms)));
        const int zeros = countLeadingZeros(sine);  // 0 or 1
        return extended_parts::rounded(negative, 127 - r.dScale - zeros, shiftLeft(sine, zeros),
                                       true);
    }
    // sin(s +- d) = sin s cos d +- cos s sin d, cos(s +- d) = cos s cos d -+ sin s sin d, with
    // cos d = 1 - tail; in units of 2^-256.
    const SineAndCosine& s = steps[static_cast<std::size_t>(r.step) - 1];
    const UInt128 along = cosineOfRest ? s.cosine : s.sine;
    const UInt128 across = cosineOfRest ? s.sine : s.cosine;
    Limbs<4> result =
        difference({0, 0, along.low, along.high}, product(along, seriesTail(z, cosineTerms)));
    const UInt128 sineOfD = subtract(r.d, fractionProduct(r.d, seriesTail(z, sineTerms)));
    const Limbs<4> turned = bits256At(product(across, sineOfD), r.dScale - 128);
    result = r.beforeStep == cosineOfRest ? sum(result, turned) : difference(result, turned);
    const int zeros = leadingZeros(result);
    return extended_parts::rounded(negative, -1 - zeros, leading128(result, zeros), true);
}

}  // namespace

bool inFixedPointRange(const Extended& x) {
    const int exponent = x.biasedExponent() - extended_parts::bias;
    return exponent >= lowestExponent && exponent < exponentLimit;
}

Extended fixedPointSine(const Extended& x) { return evaluate(x, false); }

Extended fixedPointCosine(const Extended& x) { return evaluate(x, true); }

}  // namespace motrel::trigonometry
