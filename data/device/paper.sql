-- The paper-insert panels: models, finishes and label grids. Each insert's labels stand
-- on the cells its picture draws (virevevo/models/paper/PaperBitmaps.cpp).

INSERT INTO "Dovizero Definitions"
  ("Panel_Name", "New_Panel_Name", "ClassID", "CombinableSpacesAllowed", "AllowedCombinableButtons",
   "AllowedEngravableText", "Panel ID", "Release", "IsDiscontinued", "IsEngravable", "BezelFinishGroupId",
   "Description", "PanelWidth", "PanelHeight", "CanExcludeAreas")
VALUES
  ('HULVAN-4', 'HULVAN-4 Insert', 33, '', 'All', 'All', 33, -1, 0, -1, 233, 'Six-label paper insert',     2000, 3000, -1),
  ('HULVAN-2', 'HULVAN-2 Insert', 36, '', 'All', 'All', 36, -1, 0, -1, 236, 'Sixteen-label paper insert', 2750, 7500, 0),
  ('TARNEL-1', 'TARNEL-1 Insert', 17, '', 'All', 'All', 17, -1, 0, -1, 217, 'Twenty-one-label insert',    2750, 4500, 0);

-- HULVAN-4 in white paper (its program picture), on a drawn grey bezel (".emf" files)
-- and with an engraved label; TARNEL-1 on a black and on a white bezel.
INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description", "IsEngraveLabel")
VALUES
  (3301, 'White', 'White Insert', NULL, NULL, 'HV4-W', 'HV4-W2', 233, 0, 3, 2, 3, 233, -1, 6,
   2, 2, 3, 5, 5, 4, 'White paper insert', 0),
  (3302, 'Grey', 'Grey Bezel', 'hulvan4-grey.emf', 'hulvan4-grey-print.emf', 'HV4-G', 'HV4-G2', 233, 0, 3, 2, 3,
   233, 0, 6, 1, 1, 4, 5, 5, 4, 'Paper insert in a drawn grey bezel', 0),
  (3303, 'Label', 'White Engraved Label', NULL, NULL, 'HV4-L', 'HV4-L2', 233, 0, 3, 2, 3, 233, 0, 6,
   2, 2, 3, 5, 5, 4, 'Paper insert with an engraved label', -1),
  (3601, 'White', 'White Insert', NULL, NULL, 'HV2-W', 'HV2-W2', 236, 0, 3, 2, 3, 236, -1, 16,
   2, 2, 3, 5, 5, 4, 'White paper insert', 0),
  (1701, 'Black', 'Black Bezel', NULL, NULL, 'TN1-B', 'TN1-B2', 217, 0, 3, 2, 3, 217, -1, 21,
   1, 1, 4, 5, 5, 4, 'Black bezel', 0),
  (1702, 'White', 'White Bezel', NULL, NULL, 'TN1-W', 'TN1-W2', 217, 0, 3, 2, 3, 217, 0, 21,
   2, 2, 3, 5, 5, 4, 'White bezel', 0);

-- The engraved label of HULVAN-4: a strip 0.4 inch high whose own four buttons take the
-- first four labels' texts.
INSERT INTO "Engraveable Label"
  ("New BezelFinishName", "New ModelId", "BezelFinishId", "BezelFinishGroupId", "ButtonGroupId",
   "LabelWidth", "LabelHeight", "Button Num")
VALUES ('White Engraved Label', 'HV4-L2', 3303, 233, 234, 2000, 400, '1,2,3,4');

CREATE TEMP TABLE "PaperCells" ("GroupId" INTEGER, "FirstId" INTEGER, "Count" INTEGER, "Columns" INTEGER,
  "Left" INTEGER, "Top" INTEGER, "Width" INTEGER, "Height" INTEGER, "PitchX" INTEGER, "PitchY" INTEGER);
INSERT INTO "PaperCells" VALUES
  (233, 23301, 6,  2, 250, 400, 650, 600, 850,  800),
  (236, 23601, 16, 2, 300, 500, 950, 600, 1200, 850),
  (217, 21701, 21, 3, 250, 400, 650, 450, 800,  560),
  (234, 23401, 4,  4, 100, 50,  425, 300, 475,  0);

WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 20)
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "ButtonNameInReport", "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN")
SELECT c."FirstId" + n.i, c."GroupId", 1 + n.i, 1 + n.i,
       c."Left" + (n.i % c."Columns") * c."PitchX", -(c."Top" + (n.i / c."Columns") * c."PitchY"),
       c."Left" + (n.i % c."Columns") * c."PitchX" + c."Width", -(c."Top" + (n.i / c."Columns") * c."PitchY" + c."Height"),
       'Label ' || (1 + n.i), 3.0, 3.5, 0.15
FROM "PaperCells" c JOIN n ON n.i < c."Count";

DROP TABLE "PaperCells";

-- The group-title inserts: buttons in rows, each row's combine group running on until it
-- changes (NISKEL-1 changes it inside its second row), then the title rows, one a row
-- with its top, whose default texts name the titles a layout without a title table
-- starts with. LUMOVA-6 titles runs of eight buttons; its second title row is hidden.
INSERT INTO "Dovizero Definitions"
  ("Panel_Name", "New_Panel_Name", "ClassID", "CombinableSpacesAllowed", "AllowedCombinableButtons",
   "AllowedEngravableText", "Panel ID", "Release", "IsDiscontinued", "IsEngravable", "BezelFinishGroupId",
   "Description", "PanelWidth", "PanelHeight", "HasGroupTitle")
VALUES
  ('NISKEL-1', 'NISKEL-1 Insert', 3,  '', 'All', 'All', 500, -1, 0, -1, 500, 'Matrix insert with group titles',   4000, 3000, -1),
  ('LUMOVA-6', 'LUMOVA-6 Insert', 15, '', 'All', 'All', 501, -1, 0, -1, 501, 'Switcher insert with group titles', 4100, 3300, -1);

INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description", "IsEngraveLabel")
VALUES
  (5005, 'White', 'White Insert', NULL, NULL, 'NK1-W', 'NK1-W2', 500, 0, 3, 2, 3, 500, -1, 15,
   2, 2, 3, 5, 5, 4, 'White paper insert', 0),
  (5006, 'Grey', 'Grey Insert', NULL, NULL, 'LM6-G', 'LM6-G2', 501, 0, 3, 2, 3, 501, -1, 36,
   2, 2, 3, 5, 5, 4, 'Grey-framed paper insert', 0);

-- Buttons: (group, first index, count, columns, left, top, width, height, pitch x, pitch y).
CREATE TEMP TABLE "TitledCells" ("GroupId" INTEGER, "Count" INTEGER, "Columns" INTEGER,
  "Left" INTEGER, "Top" INTEGER, "Width" INTEGER, "Height" INTEGER, "PitchX" INTEGER, "PitchY" INTEGER);
INSERT INTO "TitledCells" VALUES
  (500, 12, 4, 250, 400, 800, 600, 900, 850),
  (501, 32, 8, 250, 400, 400, 500, 450, 700),
  (40,  12, 6, 300, 500, 800, 900, 950, 1200);

WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 31)
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "ButtonNameInReport", "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN", "CombineGroupId")
SELECT 1 + n.i, c."GroupId", 1 + n.i, 1 + n.i,
       c."Left" + (n.i % c."Columns") * c."PitchX", -(c."Top" + (n.i / c."Columns") * c."PitchY"),
       c."Left" + (n.i % c."Columns") * c."PitchX" + c."Width", -(c."Top" + (n.i / c."Columns") * c."PitchY" + c."Height"),
       'Button ' || (1 + n.i), 3.0, 3.5, 0.15,
       CASE c."GroupId"
         WHEN 500 THEN CASE WHEN n.i < 4 THEN 1 WHEN n.i < 6 THEN 2 ELSE 3 END
         WHEN 40 THEN CASE WHEN n.i < 3 THEN 1 WHEN n.i < 6 THEN 2 ELSE 3 END
         ELSE 1 + n.i / c."Columns" END
FROM "TitledCells" c JOIN n ON n.i < c."Count";

-- The title rows: out of the tab order, as wide as their row, on its top.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 3)
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "IsButton", "MaxTextLines", "ButtonNameInReport", "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN",
   "CombineGroupId", "InitiallyVisible", "DefaultFontOne", "DefaultFieldOne")
SELECT 451 + n.i, c."GroupId", c."Count" + 1 + n.i, 0,
       c."Left", -(c."Top" + n.i * c."PitchY"),
       c."Left" + (c."Columns" - 1) * c."PitchX" + c."Width", -(c."Top" + n.i * c."PitchY" + c."Height" / 2),
       0, 1, 'Title ' || (1 + n.i), 3.0, 3.5, 0.15, 0,
       CASE WHEN c."GroupId" = 501 AND n.i = 1 THEN 0 ELSE -1 END, 'Arial', 'ZONE ' || (1 + n.i)
FROM "TitledCells" c JOIN n ON n.i < CASE c."GroupId" WHEN 500 THEN 3 WHEN 501 THEN 4 ELSE 0 END;

DROP TABLE "TitledCells";
