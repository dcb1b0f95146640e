#pragma once
// An amount in DM that is rounded once, or compared with another amount.
class CTBetrag {
public:
    explicit CTBetrag(double value) : m_Value(value) {}
    // Rounded up (towards plus infinity) / down to n decimals, any n (a negative one rounds to
    // tens, hundreds, ...). Floating-point noise around a whole step does not move the result
    // past that step; what counts as noise is a small part of a step at any n. A value with no
    // fraction of a step in a double is returned as it is.
    double dAufRunden(int n) const;
    double dAbRunden(int n) const;
    // Equal to the other amount up to floating-point noise, the same noise that rounding to
    // pfennigs takes as none: half a millionth of a DM, or some 64 ulps of the larger. A sum
    // that equals the other by pfennig arithmetic counts as equal however its terms were
    // split; a pfennig apart never does below some 6.9 * 10^11 DM, where 64 ulps of the
    // amount reach a pfennig (2^46 pfennigs, 7.04 * 10^11 DM). In doubles some pairs a pfennig
    // apart are equal from 81 * 2^33 DM (6.96 * 10^11) on, all from 82 * 2^33 DM on. An
    // infinity equals only the same infinity; not a number equals nothing.
    bool bGleich(double other) const;

private:
    double m_Value;
};
