-- A saved layout of the sample touch panel, as a save of the program writes it.

INSERT INTO "PanelInfo" VALUES
  ('KV1-B', 'KORVAN-1 Touch', 'Black', 1001, 10, 1, 3, 2, 3, 0, 0, 3, 5, 0, 5200, 4100, 6, 10, 101, 99, -1,
   0, 0, 0, 0, 0, 0, '1,2,3', 'All', 'All');

INSERT INTO "OrderInfo" VALUES
  ('Northwind Controls', 'Monday, March 02, 2026', '12 Harbour Road', 'Suite 4', 'Portland, OR 97201',
   'NW-1042', '', 'Engrave in white on black.', 'Harbour Hotel', 'Lobby', 'Lobby lighting keypad', 2);

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6)
INSERT INTO "RequestedButton"
  ("PanelButtonNumber", "ButtonGroupId", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "NumTextLines", "TextLine1", "TextLine2", "ButtonNameInReport", "Justification", "CapColorId", "TextColorId",
   "EnlargeTo", "IsHidden", "IsVisible", "IsUniformFont", "IsOriginalLF", "IsButton", "IsEnlarged", "IsEnlargable",
   "IsVertical", "CutPathLeft", "CutPathTop", "CutPathRight", "CutPathBottom",
   "CanVisibilityChange", "CanChooseLED", "HasLED", "CapLeft", "CapTop", "CapRight", "CapBottom",
   "CapRed", "CapGreen", "CapBlue", "ComboId", "TopLeftComboId", "MaxTextLines",
   "DrawLine1", "DrawLine2", "DrawLine3", "DrawLine4")
SELECT i, 10, i,
       600 + ((i - 1) % 2) * 2100, -(700 + ((i - 1) / 2) * 1000),
       2500 + ((i - 1) % 2) * 2100, -(1500 + ((i - 1) / 2) * 1000),
       CASE WHEN i <= 2 THEN 2 ELSE 1 END,
       CASE i WHEN 1 THEN 'Lobby' WHEN 2 THEN 'Bar' WHEN 3 THEN 'Stage' WHEN 4 THEN 'Night' ELSE '' END,
       CASE i WHEN 1 THEN 'On' WHEN 2 THEN 'Lights' ELSE '' END,
       'Button ' || i, 1104, 3, 5, 0, 0, -1, 0, -1, -1, 0, 0, -1,
       620 + ((i - 1) % 2) * 2100, -(720 + ((i - 1) / 2) * 1000),
       2480 + ((i - 1) % 2) * 2100, -(1480 + ((i - 1) / 2) * 1000),
       0, 0, 0, 0, 0, 0, 0, 239, 222, 205, 0, 0, 2, 0, 0, 0, 0
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
INSERT INTO "Logfont"
SELECT (i - 1) % 2 + 1, (i + 1) / 2, 80, 0, 0, 0, 400, 0, 0, 0, 0, 7, 0, 3, 34, 'Arial'
FROM n;

INSERT INTO "Version" VALUES (4);

UPDATE "ApplicationVersion" SET "Version Number" = '5.04.020' WHERE "Version Name" = 'Dovizero Version';
UPDATE "ApplicationVersion" SET "Version Number" = '20.00.000' WHERE "Version Name" IN ('DeviceDatabase Version', 'ZizadiviRed Version');
