#pragma once
// An amount in DM that is rounded once.
class CTBetrag {
public:
    explicit CTBetrag(double value) : m_Value(value) {}
    // Rounded up (towards plus infinity) / down to n decimals. Floating-point noise around
    // a whole step does not move the result past that step.
    double dAufRunden(int n) const;
    double dAbRunden(int n) const;

private:
    double m_Value;
};
