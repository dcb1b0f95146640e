#pragma once
// One disability or survivor lump-sum record of the main form; the form holds up to six.
#include "frame/contract.h"

class EST99BehindertenPB : public ContractMap<EST99BehindertenPB, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99BehindertenPB";

    // A new record attributes the lump sum to the taxpayer in full.
    explicit EST99BehindertenPB(PtBase* db);
    explicit EST99BehindertenPB(StFormularDimension* record);
    ~EST99BehindertenPB() override;

    int ExchangeData(StDataExchange* x) override;
    // 1 when nothing is entered; the card's validity start and the months and years of the
    // dates do not count, and a name of "  -  " counts as none.
    int IsEmpty() override;

    PtString m_Name;
    PtDate m_AusweisAusgestelltAm;
    PtDate m_AusweisGueltigBis;
    unsigned short m_Hinterblieben = 0;
    unsigned short m_Behindert = 0;
    unsigned short m_BlindHilflos = 0;
    unsigned short m_GehStehBehindert = 0;
    double m_BehinderungsGrad = 0.0;
    double m_ZurechnungStpfl = 0.0;
    double m_BehindertenPB = 0.0;
    PtDate m_AusweisGueltigVon;
};
