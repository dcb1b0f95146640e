#pragma once
// Vocational-training expenses of the taxpayer or the spouse among the unlimited special
// expenses. A mapped record never counts as empty.
#include "frame/contract.h"

class EST99BerufsAusbildung : public ContractMap<EST99BerufsAusbildung, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99BerufsAusbildung";

    explicit EST99BerufsAusbildung(PtBase* db);
    explicit EST99BerufsAusbildung(StFormularDimension* record);
    ~EST99BerufsAusbildung() override;

    int ExchangeData(StDataExchange* x) override;

    double m_Betrag = 0.0;
    double m_BetragZuBeruecksichtigen = 0.0;
    unsigned short m_AuswaertigKennzeichen = 0;
};
