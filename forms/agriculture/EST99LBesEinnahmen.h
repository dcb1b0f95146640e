/*
 * Declares two ContractMap classes over FormularDimensionMapBase whose fields are only exchanged
 * with their records, each under the index its ExchangeData assigns to it.
 */
#pragma once
// Special receipts of an Anlage L business: one receipt with its area, and the receipts of
// the business in one record. Held by the host only; nothing is summed here.
#include "frame/contract.h"

class EST99LBesBetriebseinnahmen : public ContractMap<EST99LBesBetriebseinnahmen, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99LBesBetriebseinnahmen";

    explicit EST99LBesBetriebseinnahmen(PtBase* db);
    explicit EST99LBesBetriebseinnahmen(StFormularDimension* record);
    ~EST99LBesBetriebseinnahmen() override;

    int ExchangeData(StDataExchange* x) override;

    // These are integers 0, 1 and 2 in ExchangeData, in this declaration order.
    int m_ha = 0;
    int m_a = 0;
    int m_qm = 0;
    double m_Einnahmen = 0.0;
};

class EST99LBesEinnahmen : public ContractMap<EST99LBesEinnahmen, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99LBesEinnahmen";

    explicit EST99LBesEinnahmen(PtBase* db);
    explicit EST99LBesEinnahmen(StFormularDimension* record);
    ~EST99LBesEinnahmen() override;

    int ExchangeData(StDataExchange* x) override;

    // Fields here are declared roughly in the reverse of their exchange order; for example,
    // m_AnpassungshilfenSondernutzung is declared last but is amount 0. Declaration order decides
    // only the order of construction, while the index decides the slot.
    int m_AnzahlVerkauftePferde = 0;
    double m_ErtragPferdeverkauf = 0.0;
    PtString m_ArtNebentaetigkeit;
    double m_ErtragNebentaetigkeit = 0.0;
    PtString m_ArtNebenbetriebe;
    double m_ErtragNebenbetriebe = 0.0;
    int m_AnzahlVerkaufteRinder = 0;
    double m_ErtragRinderverkauf = 0.0;
    int m_AnzahlVerkaufteSchweine = 0;
    double m_ErtragSchweineverkauf = 0.0;
    // The three Pflege amounts are exchanged at 11, 10 and 9, in this order.
    double m_PflegeFremdeStillgelegteFlaechen = 0.0;
    double m_PflegeFremdeNutzBeschrFlaechen = 0.0;
    double m_PflegeFremdeNichtlandwFlaechen = 0.0;
    double m_OeffentlicheFoerderung = 0.0;
    double m_MilchAufgabeverguetung = 0.0;
    double m_AusgleichsleistungenInsgesamt = 0.0;
    double m_AusgleichsleistungenSondernutzung = 0.0;
    double m_VeraeusserungWGmitRuecklage = 0.0;
    double m_VeraeusserungMaschinen = 0.0;
    double m_VeraeusserungTierbestand = 0.0;
    double m_AnpassungshilfenGesamt = 0.0;
    double m_AnpassungshilfenSondernutzung = 0.0;
};
