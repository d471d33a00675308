#pragma once

#include "platform/mathcore/KryMathVector.h"
#include "platform/xmlbase/KryIDOMDocument.h"

/// Base of the parsers of a configuration file's sections: it loads the file, and knows how values are written.
class QoSUIConfigurationParserBase {
public:
    explicit QoSUIConfigurationParserBase(const KryUnicodeString& iFileName) : m_filename(iFileName) {}
    virtual ~QoSUIConfigurationParserBase() = default;

    /// Reads the file; one of the earlier format is upgraded in memory. When the file is at fault, the platform's last
    /// error says where.
    /// @param iValidate against the installation's schema, if it has one
    /// @param iRetryWithoutSchema lets a file of the earlier format load although the schema refuses it
    HRESULT LoadDocument(KryIDOMDocument_var& ospDocument, bool iValidate = true,
                         bool iRetryWithoutSchema = true) const;

    /// @{
    /// Spaces do not count. A target whose text is missing or malformed keeps its value, and the answer is then false.

    /// "true" or "false"
    static bool ParseBool(const KryUnicodeString& iText, bool& ioFlag);
    static bool ParseInt(const KryUnicodeString& iText, int& ioValue);
    static bool ParseDecimal(const KryUnicodeString& iText, double& ioValue);
    /// "int2(a, b)"
    static bool ParseInt2(const KryUnicodeString& iText, int (&ioValues)[2]);
    /// "float2(x, y)"
    static bool ParseFloat2(const KryUnicodeString& iText, double& ioX, double& ioY);
    /// "float3(x, y, z)"
    static bool ParseFloat3(const KryUnicodeString& iText, KryMathVector& ioVector);
    /// "euler_zxy(a, b, c)" in degrees, which gives radians
    static bool ParseEulerZXY(const KryUnicodeString& iText, double (&ioAngles)[3]);
    /// @}

    /// @{
    /// Splits a vector in the frame of an entity into the entity's name and the vector. A text without a keyword is all
    /// name, which the flag then says. An empty text changes nothing.

    /// "Head.Origin" or "Head.float3(0, 100, 0)"
    static void ParsePointReference(const KryUnicodeString& iText, KryUnicodeString& ioEntityName,
                                    KryMathVector& ioOffset, bool& ioIsNameOnly);
    /// "Head.XAxis", "Head.YAxis", "Head.ZAxis" or "Head.float3(0, 0, -1)"
    static void ParseAxisReference(const KryUnicodeString& iText, KryUnicodeString& ioEntityName, KryMathVector& ioAxis,
                                   bool& ioIsNameOnly);
    /// @}

protected:
    /// Loads the file and gives its first element of that name, or null when it has none.
    HRESULT LoadSection(const KryUnicodeString& iName, KryIDOMElement_var& oSection) const;

    /// What follows the first point of a reference, or all of it: the part that should have been a keyword.
    static KryUnicodeString KeywordOf(const KryUnicodeString& iReference);

    /// Where the file holds an element, as its messages say it: "room.xml, line 12", or "room.xml" for one that the
    /// upgrade of the earlier format wrote.
    KryUnicodeString Location(const KryIDOMElement_var& iElement) const;

    KryUnicodeString m_filename;
};
