/*
 * Declares three record classes for Anlage AUS: a section-32b row, a row for one state's income
 * and losses, and the further-details section, which points to five rows of the first kind and two
 * arrays of four of the second. Each binds its members in ExchangeData, defined alongside, and
 * each IsEmpty returns 0, so none of the three ever reports itself empty.
 */
#pragma once
// The further details of Anlage AUS with their rows: items of income under section 32b and
// the income and losses of one state under a double-taxation agreement. Only stored.
#include "frame/contract.h"

class EST99AUS32b : public ContractMap<EST99AUS32b, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99AUS32b";

    explicit EST99AUS32b(PtBase* db);
    explicit EST99AUS32b(StFormularDimension* record);
    ~EST99AUS32b() override;

    int ExchangeData(StDataExchange* x) override;
    // Always 0, so even a row whose amount and texts are all unset is not empty.
    int IsEmpty() override { return 0; }

    double m_Einkuenfte = 0.0;
    PtString m_EinkunftsArt;
    PtString m_Einkunftsquelle;
    PtString m_AusStaat;
};

class EST99AUSDBA : public ContractMap<EST99AUSDBA, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99AUSDBA";

    explicit EST99AUSDBA(PtBase* db);
    explicit EST99AUSDBA(StFormularDimension* record);
    ~EST99AUSDBA() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    // Bound as an Int, the only whole number among the row's values.
    int m_Nach2aAbs1 = 0;
    double m_PositiveEinkuenfte = 0.0;
    double m_NichtAusgleichsfaehigeVerluste = 0.0;
    double m_NichtVerrechneteVerluste = 0.0;
    PtString m_BetreffendEnthaltenSp5;
    PtString m_BetreffendEnthalten;
    PtString m_Staat;
};

class EST99AUSWeitereAngaben : public ContractMap<EST99AUSWeitereAngaben, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99AUSWeitereAngaben";

    explicit EST99AUSWeitereAngaben(PtBase* db);
    explicit EST99AUSWeitereAngaben(StFormularDimension* record);
    ~EST99AUSWeitereAngaben() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    // Flags bound as UShort, slots 0 to 5 in declaration order.
    unsigned short m_MeldungVordruck = 0;
    unsigned short m_MeldungBeigfuegt = 0;
    unsigned short m_MeldungAbgegeben = 0;
    unsigned short m_MeldungBeteiligung = 0;
    unsigned short m_MeldungPersonenGes = 0;
    unsigned short m_Meldung138Abs2Gruendung = 0;
    double m_32bAusserordentlEinkuenfte = 0.0;
    double m_32bGewinneGewerblBetrieb = 0.0;
    double m_32bVerlustGewerblBetrieb = 0.0;
    double m_DividendenbestGutschrift = 0.0;
    double m_DividendenbestFrankreich = 0.0;
    double m_HinzurechnungAuslSteuer = 0.0;
    double m_Hinzurechnung = 0.0;
    double m_Einkuenfte34cAbs5 = 0.0;
    double m_Einkuenfte34cAbs4 = 0.0;
    PtString m_HinzurechnungFAStaat;
    PtString m_HinzurechnungFA;
    // Rows by sub-record number: 0-4, 5-8 and 9-12; null while a row does not exist.
    EST99AUS32b* m_pobjEST99AUS32b[5] = {};
    // Tax-free rows: element i is pointer slot 5 + i, so element 3 is slot 8.
    EST99AUSDBA* m_pobjEST99AUSDBA_steuerfrei[4] = {};
    // Other rows: element i is pointer slot 9 + i, so element 0 is slot 9.
    EST99AUSDBA* m_pobjEST99AUSDBA_nichtsteuerfrei[4] = {};
};
