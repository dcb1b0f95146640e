#pragma once
// The maintenance of one person in need, a row of the main form's extraordinary burdens,
// with the person's own income inside and outside the period. Stored data for the host.
#include "estbase/src/EST99EinnahmenDritter.h"
#include "frame/contract.h"
#include "frame/sets.h"

class EST99UnterhBeduerftPers : public ContractMap<EST99UnterhBeduerftPers, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99UnterhBeduerftPers";

    explicit EST99UnterhBeduerftPers(PtBase* db);
    EST99UnterhBeduerftPers(StFormularDimension* record, int existing);
    ~EST99UnterhBeduerftPers() override;

    int ExchangeData(StDataExchange* x) override;

    PtString m_NameAnschrift;
    PtString m_VerwandtschVerhaeltnis;
    PtDate m_Geburtstag;
    unsigned short m_AnspruchKFB = 0;
    PtDate m_AufwandVon;
    PtDate m_AufwandBis;
    double m_Aufwand = 0.0;
    PtString m_ArtUnterhaltsleistung;
    unsigned short m_EinnahmenAusserhZeitraum = 0;
    unsigned short m_PersonInHaushalt = 0;
    PtString m_MitAngehoerigen;
    double m_FreibetragAutomatisch = 0.0;
    double m_FreibetragManuell = 0.0;
    PtString m_NameAnschriftWeiterePersonen;
    PtDate m_AufwandWeiterePersonenVon;
    PtDate m_AufwandWeiterePersonenBis;
    double m_AufwandWeiterePersonen = 0.0;
    PtDate m_AnspruchsZeitraumVon;
    PtDate m_AnspruchsZeitraumBis;
    int m_Laendergruppe = 0;
    PtString m_Notiz;
    PtString m_Anschrift;
    unsigned short m_UntPersIstGeschEhegatte = 0;
    unsigned short m_UntPersNichtBerechtigt = 0;
    double m_KuerzungUntZahlung = 0.0;
    unsigned short m_bUntPersMutter = 0;
    // Sub-records 0 and 1; null while not mapped
    EST99EinnahmenDritter* m_pobjEST99EinnahmenDritter = nullptr;
    EST99EinnahmenDritter* m_pobjEST99EinnahmenDritterAusserhZeitraum = nullptr;
};

class EST99UnterhBeduerftPersSet : public SubRecordSet<EST99UnterhBeduerftPers> {
public:
    using SubRecordSet::SubRecordSet;
};
