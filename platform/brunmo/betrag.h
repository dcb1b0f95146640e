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
    // split; a pfennig apart never does. Not a number equals nothing.
    bool bGleich(double other) const;

private:
    double m_Value;
};
