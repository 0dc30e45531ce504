-- The combinable-buttons panels. COMBO-100 (rows.sql) gets the row of its double key
-- 509, which covers keys 501 and 502; KORVAN-5 shares its button group but keeps its
-- eight keys, as its finish numbers eight buttons.
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "CapLeft", "CapTop", "CapRight", "CapBottom", "ButtonNameInReport", "InitiallyVisible",
   "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN")
VALUES (509, 50, 9, 9, 300, -300, 2700, -1100, 300, -300, 2700, -1100, 'Double key 1-2', 0, 3.0, 3.5, 0.15);

-- COMBO-590: a strip of three rows on one finish without panel layouts, so that an
-- arrangement is the user's alone. Its button ids (591 to 602, all text-area ids, whose
-- in-layout flag a saved layout keeps) are its panel button numbers plus 590.
--   Row 1: keys a, b, c (591-593); the double a+b (594); the triple a+b+c (595, grouped
--          part picture). b and c do not combine, as no double covers them: c combines
--          with a+b, or with a and b together.
--   Row 2: keys d, e, f (596-598), d and e under the double d+e (599) at first; e is a
--          "-1" key, which taking d+e apart does not bring back; f combines with nothing.
--   Row 3: the long key W (600), which splits into the halves 601 and 602.
INSERT INTO "Dovizero Definitions"
  ("Panel_Name", "New_Panel_Name", "ClassID", "CombinableSpacesAllowed", "AllowedCombinableButtons",
   "AllowedEngravableText", "Panel ID", "Release", "IsDiscontinued", "IsEngravable", "BezelFinishGroupId",
   "Description", "PanelWidth", "PanelHeight", "HasGroupTitle", "HasPanelLayout", "TemplateName")
VALUES
  ('COMBO-590', 'COMBO-590 Strip', 100, '1,2,3', 'All', 'All', 590, -1, 0, -1, 590,
   'Strip of combinable and split keys', 3700, 3300, 0, 0, NULL);

-- A finish id is read as a 16-bit number: it stays below 32768.
INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description")
VALUES
  (5901, 'Black', 'Black Strip', 'combo590-black.png', 'combo590-black-print.png', 'CB590 (BK)', 'CB590-N (BK)',
   590, 0, 3, 2, 3, 590, -1, 12, 1, 1, 3, 5, 5, 2, 'Black strip');

INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "ButtonLayoutOrder",
   "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight", "ButtonNameInReport", "InitiallyVisible",
   "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN")
VALUES
  (591, 590, 1, 1, 1, 250,  -300,  1250, -1100, 'Key a',   -1, 3.0, 3.5, 0.15),
  (592, 590, 2, 2, 2, 1350, -300,  2350, -1100, 'Key b',   -1, 3.0, 3.5, 0.15),
  (593, 590, 3, 3, 3, 2450, -300,  3450, -1100, 'Key c',   -1, 3.0, 3.5, 0.15),
  (594, 590, 4, 4, 1, 250,  -300,  2350, -1100, 'Key a+b', 0,  3.0, 3.5, 0.15),
  (595, 590, 5, 5, 1, 250,  -300,  3450, -1100, 'Key abc', 0,  3.0, 3.5, 0.15),
  (596, 590, 6, 6, 4, 250,  -1250, 1250, -2050, 'Key d',   0,  3.0, 3.5, 0.15),
  (597, 590, 7, 7, 5, 1350, -1250, 2350, -2050, 'Key e',   0,  3.0, 3.5, 0.15),
  (598, 590, 8, 8, 6, 2450, -1250, 3450, -2050, 'Key f',   -1, 3.0, 3.5, 0.15),
  (599, 590, 9, 9, 4, 250,  -1250, 2350, -2050, 'Key d+e', -1, 3.0, 3.5, 0.15),
  (600, 590, 10, 10, 7, 250,  -2200, 3450, -3000, 'Key W',   -1, 3.0, 3.5, 0.15),
  (601, 590, 11, 11, 7, 250,  -2200, 1800, -3000, 'Half 1',  0,  3.0, 3.5, 0.15),
  (602, 590, 12, 12, 8, 1900, -2200, 3450, -3000, 'Half 2',  0,  3.0, 3.5, 0.15);

INSERT INTO "CombinableButtonsVisibility"
  ("VisibleButtonAreaId", "SpacesTaken", "NonVisibleButtonAreaId", "CombinableWithButtonAreaId",
   "InitiallyVisible", "CanSplit", "SplitIntoButtonAreaId", "CanUnsplit", "UnsplitIntoButtonAreaId")
VALUES
  (591, 1, '594,595', '592',     -1, 0,  '',        0,  -1),
  (592, 1, '594,595', '591,593', -1, 0,  '',        0,  -1),
  (593, 1, '595',     '594',     -1, 0,  '',        0,  -1),
  (594, 2, '591,592', '593',     0,  0,  '',        0,  -1),
  (595, 3, '591,592,593,594', '', 0,  0,  '',        0,  -1),
  (596, 1, '599',     '597',     0,  0,  '',        0,  -1),
  (597, 1, '599',     '-1',      0,  0,  '',        0,  -1),
  (598, 1, '',        '',        -1, 0,  '',        0,  -1),
  (599, 2, '596,597', '',        -1, 0,  '',        0,  -1),
  (600, 2, '601,602', '',        -1, -1, '602,601', 0,  -1),
  (601, 1, '600',     '-1',      0,  0,  '',        -1, 600),
  (602, 1, '600',     '-1',      0,  0,  '',        -1, 600);

-- One part picture a key, the triple's as a grouped part; the digits make the
-- configuration code. Stored out of drawing order, so that ZOrder decides.
INSERT INTO "BezelPartAreaImages"
  ("PartImageId", "BezelFinishId", "PartNumber", "PartModelName", "PartDescription", "SingleAreaId",
   "PartImageFileName", "PrintPartImageFileName", "PartImageLeft", "PartImageTop", "PartImageWidth", "PartImageHeight",
   "LayoutRepresentation", "GroupedAreaId", "IsAreaGrouped", "ZOrder")
VALUES
  (59001, 5901, 'CB590-3', 'CB5-3', 'Triple key', 0,   'combo590-key3.png', 'combo590-key3-print.png', 250, 300, 3200, 800, '3', '595', -1, 2),
  (59002, 5901, 'CB590-1', 'CB5-1', 'Single key', 591, 'combo590-key1.png', 'combo590-key1-print.png', 250, 300, 1000, 800, '1', '', 0, 1),
  (59003, 5901, 'CB590-1', 'CB5-1', 'Single key', 592, 'combo590-key1.png', 'combo590-key1-print.png', 1350, 300, 1000, 800, '1', '', 0, 1),
  (59004, 5901, 'CB590-1', 'CB5-1', 'Single key', 593, 'combo590-key1.png', 'combo590-key1-print.png', 2450, 300, 1000, 800, '1', '', 0, 1),
  (59005, 5901, 'CB590-2', 'CB5-2', 'Double key', 594, 'combo590-key2.png', 'combo590-key2-print.png', 250, 300, 2100, 800, '2', '', 0, 1),
  (59006, 5901, 'CB590-1', 'CB5-1', 'Single key', 596, 'combo590-key1.png', 'combo590-key1-print.png', 250, 1250, 1000, 800, '1', '', 0, 1),
  (59007, 5901, 'CB590-1', 'CB5-1', 'Single key', 597, 'combo590-key1.png', 'combo590-key1-print.png', 1350, 1250, 1000, 800, '1', '', 0, 1),
  (59008, 5901, 'CB590-1', 'CB5-1', 'Single key', 598, 'combo590-key1.png', 'combo590-key1-print.png', 2450, 1250, 1000, 800, '1', '', 0, 1),
  (59009, 5901, 'CB590-2', 'CB5-2', 'Double key', 599, 'combo590-key2.png', 'combo590-key2-print.png', 250, 1250, 2100, 800, '2', '', 0, 1),
  (59010, 5901, 'CB590-W', 'CB5-W', 'Long key',   600, 'combo590-keyw.png', 'combo590-keyw-print.png', 250, 2200, 3200, 800, '4', '', 0, 1),
  (59011, 5901, 'CB590-H', 'CB5-H', 'Half key',   601, 'combo590-keyh.png', 'combo590-keyh-print.png', 250, 2200, 1550, 800, '5', '', 0, 1),
  (59012, 5901, 'CB590-H', 'CB5-H', 'Half key',   602, 'combo590-keyh.png', 'combo590-keyh-print.png', 1900, 2200, 1550, 800, '5', '', 0, 1);
