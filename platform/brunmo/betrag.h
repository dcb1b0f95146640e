#pragma once
// An amount in DM that is rounded once.
class CTBetrag {
public:
    explicit CTBetrag(double value) : m_Value(value) {}
    // Rounded up (towards plus infinity) / down to n decimals, any n (a negative one rounds to
    // tens, hundreds, ...). Floating-point noise around a whole step does not move the result
    // past that step; what counts as noise is a small part of a step at any n. A value with no
    // fraction of a step in a double is returned as it is.
    double dAufRunden(int n) const;
    double dAbRunden(int n) const;

private:
    double m_Value;
};
