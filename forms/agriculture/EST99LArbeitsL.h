/*
 * Declares two ContractMap classes over FormularDimensionMapBase that differ only in their fields.
 * The one without a contract has flags and two percentages; the one with a contract has the amount
 * m_Arbeitslohn and one percentage.
 */
#pragma once
// Work done for the farm by one person, without and with a contract. Held by the host only.
#include "frame/contract.h"

class EST99LArbeitsLNichtVertraglich
    : public ContractMap<EST99LArbeitsLNichtVertraglich, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99LArbeitsLNichtVertraglich";

    explicit EST99LArbeitsLNichtVertraglich(PtBase* db);
    explicit EST99LArbeitsLNichtVertraglich(StFormularDimension* record);
    ~EST99LArbeitsLNichtVertraglich() override;

    int ExchangeData(StDataExchange* x) override;

    PtString m_Name;
    unsigned short m_Betriebsinhaber = 0;
    unsigned short m_Angehoeriger = 0;
    int m_AnzahlMonate = 0;
    // Exchanged as percentage 1, with m_DavonvH as percentage 0.
    double m_vH = 0.0;
    PtString m_Wegen;
    double m_DavonvH = 0.0;
    PtString m_Art;
};

class EST99LArbeitsLVertraglich : public ContractMap<EST99LArbeitsLVertraglich, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99LArbeitsLVertraglich";

    explicit EST99LArbeitsLVertraglich(PtBase* db);
    explicit EST99LArbeitsLVertraglich(StFormularDimension* record);
    ~EST99LArbeitsLVertraglich() override;

    int ExchangeData(StDataExchange* x) override;

    PtString m_Name;
    // Exchanged as amount 0; since each kind is counted on its own, no other field of this class
    // shares an index with it.
    double m_Arbeitslohn = 0.0;
    int m_AnzahlMonate = 0;
    double m_DavonvH = 0.0;
    PtString m_Art;
};
