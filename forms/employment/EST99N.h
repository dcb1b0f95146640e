#pragma once
// Anlage N: income from employment of the taxpayer or the spouse. The totals are what the
// host writes; nothing derives them from the cards or sections.
#include "forms/employment/EST99NArbeitslohn.h"
#include "forms/employment/EST99NLohnStKarte.h"
#include "forms/employment/EST99NVL.h"
#include "forms/employment/EST99NWerbungskosten.h"
#include "frame/contract.h"

// The names of the paired sub-objects count down while their numbers count up.
class EST99N : public ContractMap<EST99N, FormularMapBase> {
public:
    static constexpr const char* kClassName = "EST99N";

    explicit EST99N(PtBase* db);
    explicit EST99N(StFormular* record);
    ~EST99N() override;

    int ExchangeData(StDataExchange* x) override;

    PtString m_NameVorname;                     // surname and first name
    int m_StpflEhegatte = 0;                    // whose form: the host's code, no calculation reads it
    unsigned short m_fGekuerzteVorsPausch = 0;  // the lump sum for provident expenses is a reduced one
    double m_SumKUGSWG = 0.0;                   // total short-time working and bad-weather allowances
    double m_SumDBA = 0.0;                      // total wages exempt under a double-taxation agreement (DBA)
    double m_SumATE = 0.0;                      // total wages exempt under the foreign-activity decree (ATE)
    double m_SumVersBez = 0.0;                  // total pension payments
    double m_SumALMehrere = 0.0;                // total wages for several years
    double m_SumVBMehrere = 0.0;                // total pension payments for several years
    double m_SumEntschErm = 0.0;                // total compensation taxed at a reduced rate
    double m_SumStAbzMehrere = 0.0;             // total tax withheld, several years
    double m_SumStAbzKMehrere = 0.0;            // total church tax withheld, several years
    double m_SumStAbzKEhegM = 0.0;              // total church tax of the spouse withheld, several years
    double m_SumStFreiErsetzt = 0.0;            // total of the amounts reimbursed tax-free
    double m_SumFahrtPAG = 0.0;                 // total of the employer's flat-rate-taxed travel payments
    double m_SumVerpfZStFrei = 0.0;             // total of the tax-free meal subsidies
    double m_SumDHStFreiAG = 0.0;               // total of the employer's tax-free payments for a double household
    double m_SumStAbzSolZ = 0.0;                // total solidarity surcharge withheld
    int m_nAnzahlVL = 0;                        // number of capital-forming benefit lines
    // the capital-forming benefits come from part-time wages taxed at a flat rate
    unsigned short m_bVLTeilzeitPauschAL = 0;
    double m_DBAohneProg = 0.0;  // wages exempt under a double-taxation agreement (DBA), without progression
    double m_ATEohneProg = 0.0;  // wages exempt under the foreign-activity decree (ATE), without progression
    EST99NWerbungskosten* m_pobjEST99NWerbungskosten = nullptr;  // work-expenses section
    EST99NArbeitslohn* m_pobjEST99NArbeitslohn = nullptr;        // wages section
    EST99NLohnStKarte* m_pobjEST99NLohnStKarte1 = nullptr;       // first wage-tax card
    EST99NLohnStKarte* m_pobjEST99NLohnStKarte2 = nullptr;       // second wage-tax card
    EST99NVL* m_pobjEST99NVL1 = nullptr;                         // first capital-forming benefit line
    EST99NVL* m_pobjEST99NVL2 = nullptr;                         // second capital-forming benefit line
};
