// The desktop window's own texts, those that are not the calculators' (which come from the
// engine). Each is written exactly as in app/, blanks included; web/tests/desktop-texts.test.mjs
// checks them against those sources.
export const programTitle = "Dorvik's Motrel Calculator";
export const errorDialogTitle = 'Error';
export const okCaption = 'OK';
export const calcCaption = ' CALC! ';
export const calcDescription = 'Computes the selected quantity from the other fields of this page.';
export const aboutCaption = '  About   ';

// The status line over a calculator page away from its fields, and over the address picture.
export const pageHint = 'Hold the cursor on a field for information.';
export const pictureHint = 'Klick to visit my website.          ';

export const about = {
    authorHomePage: 'http://www.dorvik.example',
    // Written with four blanks after it; they are not part of the address.
    informationPage: 'http://www.moped-enthusiasts.example/motrel_calculator.php    ',
    pictureName: "www.dorvik.example: the author's home page",
    linkName: "here: more information on the calculator's web page",
    memoLines: [
        "Dorvik's Motrel Calculator v2",
        'by Dorvik',
        '24 December 2004',
        '',
        'Klik here for more information.     ',
        '',
        '',
        'Dorvik is not responsible for any damage caused',
        'by using information from this calculator.',
    ],
    linkLine: 4,
    linkLead: 'Klik ',
    linkWord: 'here',
    translation: 'Translation: R. Vos',
};
