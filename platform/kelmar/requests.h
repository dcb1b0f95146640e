/*
 * A base request carrying the member name and a found flag, plus three derived requests that each
 * add a result pointer of a different map kind.
 */
#pragma once
// Requests for a member of a map by its persistent name.
#include "ptdb/ptstring.h"

class MapBase;
class FormularDimensionMapBase;
class NamedMap;

class SteuParamsGenericInterface {
public:
    // The virtual destructor lets a request be deleted and told apart through the base.
    virtual ~SteuParamsGenericInterface() = default;
    PtString m_MemberName;
    unsigned char m_bFound = 0;
};

class SteuParamsGetSubObject : public SteuParamsGenericInterface {
public:
    unsigned char m_bCreate = 0;
    unsigned char m_bStore = 0;
    unsigned char m_bCreated = 0;
    MapBase* m_pResult = nullptr;
};

class SteuParamsGetMapSet : public SteuParamsGenericInterface {
public:
    NamedMap* m_pResult = nullptr;
};

class SteuParamsGetEmbeddedSubObject : public SteuParamsGenericInterface {
public:
    MapBase* m_pResult = nullptr;
};
