// The program's MDI demonstration (Zelkova --mdi): the test form becomes an
// MDI main form over the work area, with its button as a bar along the top,
// and a preview window lives in it as an MDI child, linked to qvPrev1 by
// name. A click records the test page as usual and shows it in that child
// with the modeless preview (the modal one shows nothing for an MDI child).
#pragma once

class TForm1;
class TqvPrevForm;

// Sets the demonstration up on the created main form; returns the child.
TqvPrevForm* StartMdiDemo(TForm1& form);
