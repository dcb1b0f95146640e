#pragma once
// Anlage FW: support of owner-occupied homes. The form keeps a few codes, counts and texts;
// the details lie in its sub-records, and it refers to children of the return.
#include "estbase/src/e99kind.h"
#include "forms/property/EST99FW10e.h"
#include "forms/property/EST99FWAKHKVor1187.h"
#include "forms/property/EST99FWAnteil.h"
#include "forms/property/EST99FWBeitrittsgebiet.h"

class EST99FW : public ContractMap<EST99FW, FormularMapBase> {
public:
    static constexpr const char* kClassName = "EST99FW";

    explicit EST99FW(PtBase* db);
    explicit EST99FW(StFormular* record);
    ~EST99FW() override;

    int ExchangeData(StDataExchange* x) override;
    // Empty without children count, case codes, deduction amount and sub-records.
    int IsEmpty() override;

    int m_nFallArt15BFG = 0;
    int m_nFallArt10e = 0;
    int m_nKinder10e = 0;
    unsigned short m_bZurFeststErkl = 0;
    unsigned short m_bZurEST = 0;
    unsigned short m_bBFG = 0;
    unsigned short m_bEST = 0;
    int m_nNrExcel = 0;
    double m_Abzugsbetrag82aBeitrittsgebiet = 0.0;
    double m_AnteilEhegatte = 0.0;
    PtString m_ObjekteAbzugsbetraege10e;
    PtString m_ObjekteAbzugsbetraege87;
    PtString m_LageDerWohnung10e;
    PtString m_LageDerWohnung87;
    PtString m_Bezeichnung;
    PtString m_ErhoehteBeanspr10f;
    PtString m_ErhoehteBeanspr;
    PtString m_NameVorname;
    EST99FWBeitrittsgebiet* m_pobjEST99FWBeitrittsgebiet[3] = {nullptr, nullptr, nullptr};
    EST99FWAnteil* m_pobjEST99FWAnteilVor87 = nullptr;
    EST99FWAnteil* m_pobjEST99FWAnteil10e = nullptr;
    EST99FWAKHKVor1187* m_pobjEST99FWAKHKVor1187 = nullptr;
    EST99FW10e* m_pobjEST99FW10e = nullptr;
    EST99KindQSet m_objSetEST99Kind10e;
};

class EST99FWSet : public FormSet<EST99FW> {
    using FormSet::FormSet;
};
