#pragma once

class CVirevevoDoc;
class IShippingLabelDialog;

// Options > Order Shipping Label: the document draws the label, the dialog shows and
// prints it, and on Save the label is written to the ".emf" file the user names.
class ShippingLabelCommand
{
public:
    ShippingLabelCommand(CVirevevoDoc &doc, IShippingLabelDialog &dialog);

    // Offered only where the program's ShippingLabel key exists.
    bool IsAvailable() const;
    // True when a label file was written; a file that could not be is reported.
    bool Run();

private:
    CVirevevoDoc &m_doc;
    IShippingLabelDialog &m_dialog;
};
