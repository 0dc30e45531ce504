-- A VISTREL-1 layout as a dealer would have made it: the template (data/template/vistrel1.sql,
-- read first) with caps in the nine colours of the cap colour report and one other,
-- short and long caps, a hidden cap with the text that took its place, and texts on one
-- line and on two lines side by side ("TV ON"): no text area of the keypad is tall enough
-- for two lines one above the other. Every text fits its area by the program's own check.

UPDATE "OrderInfo" SET "DealerName" = 'Northwind Controls', "DealerAddressLine1" = '1 Main Street',
  "DealerAddressLine3" = 'Springfield', "DealerOrderNumber" = 'NW-1077', "Quantity" = 1,
  "OrderDescription" = 'Conference room handheld.', "DateSaved" = 'Monday, March 02, 2026';

-- Caps 91 and 92 combined side by side into the long cap 106, which keeps its own colour.
UPDATE "RequestedButton" SET "IsVisible" = 0 WHERE "PanelButtonNumber" IN (91, 92);
UPDATE "RequestedButton" SET "IsVisible" = -1, "TabOrder" = 21 WHERE "PanelButtonNumber" = 106;

-- Caps 93 and 96 combined one above the other into 111: their text areas 3 and 6 make
-- way for the long cap's, 21.
UPDATE "RequestedButton" SET "IsVisible" = 0 WHERE "PanelButtonNumber" IN (93, 96, 3, 6);
UPDATE "RequestedButton" SET "IsVisible" = -1, "TabOrder" = 23 WHERE "PanelButtonNumber" = 111;
UPDATE "RequestedButton" SET "IsVisible" = -1, "TabOrder" = 3, "TextLine1" = 'VOL' WHERE "PanelButtonNumber" = 21;

-- Cap 97 hidden: the text area derived from it (the seventh, 175) stands in its place.
UPDATE "RequestedButton" SET "IsHidden" = -1, "IsVisible" = 0 WHERE "PanelButtonNumber" = 97;
UPDATE "RequestedButton" SET "IsVisible" = -1, "TextLine1" = 'FAN' WHERE "PanelButtonNumber" = 175;

-- Cap 103 in orange, a colour the report counts nowhere.
UPDATE "RequestedButton" SET "CapRed" = 255, "CapGreen" = 128, "CapBlue" = 0 WHERE "PanelButtonNumber" = 103;

