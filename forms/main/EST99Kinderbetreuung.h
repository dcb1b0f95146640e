#pragma once
// The childcare costs claimed for one child on the main form: stored data for the host.
// The costs themselves are computed on the child record. Its record carries the
// reference entry of the child.
#include "estbase/src/e99kind.h"
#include "frame/contract.h"
#include "frame/sets.h"

class EST99Kinderbetreuung : public ContractMap<EST99Kinderbetreuung, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99Kinderbetreuung";

    explicit EST99Kinderbetreuung(PtBase* db);
    EST99Kinderbetreuung(StFormularDimension* record, int existing);
    ~EST99Kinderbetreuung() override;

    int ExchangeData(StDataExchange* x) override;

    PtDate m_GemeinsamerHaushVon;
    PtDate m_GemeinsamerHaushBis;
    PtDate m_ErwerbstaetigVon;
    PtDate m_ErwerbstaetigBis;
    PtDate m_BehindertVon;
    PtDate m_BehindertBis;
    PtDate m_KrankVon;
    PtDate m_KrankBis;
    PtDate m_EhegatteErwerbstaetigVon;
    PtDate m_EhegatteErwerbstaetigBis;
    PtDate m_EhegatteBehindertVon;
    PtDate m_EhegatteBehindertBis;
    PtDate m_EhegatteKrankVon;
    PtDate m_EhegatteKrankBis;
    PtString m_NameAnschriftKind;
    PtDate m_ZumHaushaltVon;
    PtDate m_ZumHaushaltBis;
    unsigned short m_Pauschbetrag = 0;
    double m_PauschBetragHoehe = 0.0;
    double m_Aufwendungen = 0.0;
    double m_AufwendungenBeruecksichtigt = 0.0;
    PtString m_AufwendungenArt;
    PtDate m_DienstleistungenVon;
    PtDate m_DienstleistungenBis;
    double m_StFreiAGErsatz = 0.0;
    EST99KindQOnDemand m_pobjEST99Kind;
};

class EST99KinderbetreuungSet : public SubRecordSet<EST99Kinderbetreuung> {
public:
    using SubRecordSet::SubRecordSet;
};
